#pragma once

#include <string_view>

#include "leveldata/level_setup_object.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class Level;
class SpriteRenderer;

/// The states of a jump tile's animator.
namespace jump_state {
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";
}  // namespace jump_state

/// The ground of one cell, or of the border around the field. Its object has a sorting group.
/// A jump tile rises and sinks by turns; while it is up, its cell is a hole that swallows what stands there.
class BgTile final : public Component {
public:
    /// Column and row; the border is at -1 and one past the last column.
    int x = 0;
    int y = 0;

    Handle<SpriteRenderer> sr;
    /// Overlays: where a dragged block would go, the danger arrow, and the mark of the boss's path.
    Handle<SpriteRenderer> highLight;
    Handle<SpriteRenderer> danger;
    Handle<SpriteRenderer> boss;

    /// A jump tile's record, which lasts as long as the level; null for any other tile.
    const jumpBlocksOptions* jumpOptions = nullptr;
    /// True from the moment it rises until it has sunk.
    bool opened = false;

    bool jumping() const { return jumpOptions != nullptr; }

    /// Notes the sorting order to sink back to.
    void SaveSorting();
    void DoOpen();
    void DoClose();
    /// Follows the tile's schedule.
    void Turn(int turn);

private:
    void ProceedClose();
    Level& level() const;

    int savedSortOrder_ = 0;
};

enum class JumpMove { None, Open, Close };

/// What a jump tile does on a turn.
JumpMove jumpMoveOn(const jumpBlocksOptions& options, int turn, bool opened);

}  // namespace qx
