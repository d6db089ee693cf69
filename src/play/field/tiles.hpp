#pragma once

#include <vector>

#include "leveldata/level_setup_object.hpp"
#include "platform/scene/handle.hpp"

namespace qx {

class BgTile;
class Level;
struct TilesVariants;

/// The field's ground: a tile for each cell, a border row above and a border column on each side.
class Tiles {
public:
    explicit Tiles(Level& level) : level_(level) {}

    /// Row by row from the top, borders included.
    std::vector<Handle<BgTile>> bgTilesArr;
    std::vector<Handle<BgTile>> jumpBlockArr;

    /// Lays the tiles, in the sprites that this entry of the level table uses.
    void create(int levelNo);

    /// The row is -1 to the queue row; the column is -1 to one past the last.
    BgTile& tileAt(int row, int column) const;
    const TilesVariants& sprites() const;

    void removeAllHightLights() const;
    /// Makes a jump tile's cell a hole, or ground again.
    void OpenTile(const jumpBlocksOptions& jumpOptions, bool how) const;
    /// Every jump tile follows its schedule.
    void turn(int turn) const;
    /// Every jump tile goes back to how it started.
    void restart() const;

private:
    BgTile& createTile(int row, int column) const;

    Level& level_;
    std::size_t variant_ = 0;
};

}  // namespace qx
