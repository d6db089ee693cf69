#pragma once

// The skilled player's two games. Both go by what is on the screen: the field, health bars, the boss's path, the queue
// and its previews. Neither knows the mobs to come, the tiles' schedules or the level's random draws.

#include "drive/bot.hpp"

namespace qx::skilled {

/// The first drop of the best way found to place the blocks in sight.
std::optional<Move> planBlocks(const Level& level);

/// The ball and line that do the most harm to the mobs, the foremost counting most.
std::optional<Move> planBalls(const Level& level);

}  // namespace qx::skilled
