#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.hpp"
#include "platform/scene/handle.hpp"

namespace qx {

class Block;
class Level;
struct BlockOrder;

/// The blocks on the field: every one enters and leaves through here.
class FieldBlocks {
public:
    /// For addNewBlock: the row of a block that slides in from below, and the sorting order of a player's drop.
    static constexpr int kSlideIn = -1;
    static constexpr int kNewOrder = -1;

    explicit FieldBlocks(Level& level) : level_(level) {}

    /// Oldest first.
    std::vector<Handle<Block>> blocksArray;

    /// The block with that occupant id, or null.
    Block* find(int id) const;
    /// The block in that cell, or null.
    Block* at(int row, int column) const;

    /// Puts the block that `request` names into row i of column j, in place of whatever is there. One that slides in
    /// may push another up, and is refused by a full column: the result is then false and nothing has changed.
    bool addNewBlock(int j, int i, std::string_view request, int exactOrder, bool addStars);
    /// A block of the player's slides into a column.
    bool drop(int column, std::string_view request) { return addNewBlock(column, kSlideIn, request, kNewOrder, true); }
    /// The flourish for a start block in column i and row j.
    void addNewBlockAnimation(int i, int j) const;

    /// Null does nothing.
    void removeBlock(Block* block);
    void playRemoveAnimation(std::string_view type, std::string_view color, Vec2 position) const;
    /// Removes a block with its remove animation.
    void breakBlock(Block& block);
    /// Kills the mob or breaks the block in a cell that a hole or the boss is about to take.
    void crushCell(int row, int column);

    /// Loose blocks wobble, the others stand still.
    void CheckShaking() const;

private:
    void evict(int row, int column);
    Block& create(const BlockOrder& order, int row, int column, int sortingOrder);
    void awardStars(int points, int row, int column, float slideTime) const;
    void pushUp(Block& pusher, int row, int column, float slideTime);

    Level& level_;
};

}  // namespace qx
