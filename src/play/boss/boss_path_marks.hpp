#pragma once

// How the boss's path is shown on the field's tiles.

#include "play/boss/boss_path.hpp"

namespace qx {

class Tiles;

enum class PathFlash {
    Arrows = 1,  ///< They vanish again.
    Marks = 2,   ///< They stay half seen afterwards.
};

/// Turns the arrows of the path's tiles along it and gives each a mark, all unseen as yet.
void layPathMarks(const Tiles& tiles, const BossPath& path, Random& random);
/// Runs from the path's start to its end.
void flashPath(const Tiles& tiles, const BossPath& path, PathFlash what);
/// Hides every arrow and turns it down the field again.
void resetArrows(const Tiles& tiles);

}  // namespace qx
