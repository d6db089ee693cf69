#pragma once

// Playing a level with a finger.

#include "platform/base/geometry.hpp"

namespace qx {

class Headless;
class Level;

/// Seconds for a drag by a hand that takes no time to aim.
inline constexpr double kFlickTime = 0.1;

/// The level in play. Throws DriveError if there is none.
Level& runningLevel();

/// Where a queue slot, 1 to 4, is on the screen. Throws DriveError if there is no such slot.
Vec2 slotPixel(int slot);
/// Where to let go of a block for that column. Throws DriveError if the field has none.
Vec2 columnPixel(int column);

/// Drags the block of a queue slot, 1 to 4, onto a column, and says whether the level took it.
/// Throws DriveError if there is no such column, or no block there that a finger could lift.
bool dropBlock(Headless& game, int slot, int column, double seconds = kFlickTime);

}  // namespace qx
