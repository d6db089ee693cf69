#pragma once

#include "platform/base/geometry.hpp"

namespace qx {

class Block;
class Level;

/// Lights the way that a dragged queue block would take from where it is now.
void highlighLines(Level& level, const Block& dragged);

/// Uses a queue block that has been let go of, or sends it back to its slot. `finger` is a world position.
void dropQueueBlock(Level& level, Block& block, Vec2 finger);

}  // namespace qx
