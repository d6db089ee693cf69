#pragma once

#include <vector>

namespace qx {

class Level;
class Object;

/// Hands out sorting orders, so that what stands lower is drawn over what stands higher and new things over both.
class DepthOrder {
public:
    explicit DepthOrder(Level& level) : level_(level) { gathered_.reserve(256); }

    /// The order given out last.
    int nextDeapth = 0;

    int next() { return ++nextDeapth; }
    /// Gives the object's sorting group the next order.
    void bringToFront(Object& object);

    /// Sorts the blocks, jump tiles and mobs.
    void SortBlocks();

    /// Enters an object for the next sortGathered, as if it stood `lowerBy` below where it does.
    void gather(Object& object, float lowerBy = 0);
    /// Numbers the gathered objects from 1, highest first. Equal heights keep the order of gathering.
    void sortGathered();

private:
    struct SortingOptions {
        Object* go;
        float s;
    };

    Level& level_;
    /// In sorted order.
    std::vector<SortingOptions> gathered_;
};

}  // namespace qx
