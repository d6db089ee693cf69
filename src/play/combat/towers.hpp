#pragma once

namespace qx {

class Level;

/// One frame of every tower: each fires when its time has come, at whatever is in range then.
void moveBlocks(Level& level, float deltaTime);

}  // namespace qx
