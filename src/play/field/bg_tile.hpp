#pragma once

#include <string>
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

    /// As in "back_2_-1".
    std::string id() const { return "back_" + std::to_string(x) + "_" + std::to_string(y); }
    bool jumping() const { return jumpOptions != nullptr; }

    /// Notes how it lies at rest, to sink back to. `_ymove` is the size of a cell.
    void SaveSorting(float _ymove);
    void DoOpen();
    void DoClose();
    /// Follows the tile's schedule.
    void Turn(int turn);

private:
    void ProceedClose();
    Level& level() const;

    int savedSortOrder_ = 0;
    // Its place at rest and the height of its rise. Only noted: the animator does the moving.
    Vec2 savedPosition_{0};
    float ymove_ = 0;
};

enum class JumpMove { None, Open, Close };

/// What a jump tile does on a turn.
JumpMove jumpMoveOn(const jumpBlocksOptions& options, int turn, bool opened);

}  // namespace qx
