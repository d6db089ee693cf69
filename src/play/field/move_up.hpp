#pragma once

namespace qx {

class Level;

/// Once a turn: steps the dial, and on every seventh turn moves the field up, or in bowling warns of open lanes.
void animateMoveAllUpDelay(Level& level);

/// Every open line closes its first gap, and the next mob comes an interval sooner.
void moveAllUp(Level& level);

/// Closes every gap in every column, below its jump tiles.
void moveUpToRemoveHoles(Level& level);

}  // namespace qx
