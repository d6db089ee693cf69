#pragma once

namespace qx {

class Level;

/// One frame of every mob: each walks on, attacks the block below it, sidesteps, or loses the level for the player.
void moveMobs(Level& level, float deltaTime);

}  // namespace qx
