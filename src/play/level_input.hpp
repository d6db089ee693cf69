#pragma once

#include "platform/scene/handle.hpp"

namespace qx {

class Block;
class Level;
struct Touch;

/// Hands the finger to the queue block that it drags, or to the shop hot-spot.
class LevelInput {
public:
    explicit LevelInput(Level& level) : level_(level) {}

    void handle(const Touch& touch);
    /// The block in the finger goes back to its slot, and the rest of the touch leaves it alone.
    void letGo();

    /// A drag ends with its block, should that be taken away.
    bool dragging() const { return static_cast<bool>(currentDraggingMc_); }

private:
    Level& level_;
    Handle<Block> currentDraggingMc_;
};

}  // namespace qx
