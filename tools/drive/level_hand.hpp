#pragma once

// Playing a level with a finger.

namespace qx {

class Headless;
class Level;

/// Seconds for a drag by a hand that takes no time to aim.
inline constexpr double kFlickTime = 0.1;

/// The level in play. Throws DriveError if there is none.
Level& runningLevel();

/// Drags the block of a queue slot, 1 to 4, onto a column, and says whether the level took it.
/// Throws DriveError if there is no such column, or no block there that a finger could lift.
bool dropBlock(Headless& game, int slot, int column, double seconds = kFlickTime);

}  // namespace qx
