#pragma once

#include <array>
#include <string_view>

#include "platform/base/geometry.hpp"
#include "platform/scene/handle.hpp"

namespace qx {

class Block;
class IngameShopBtn;
class Level;
struct BlockTemplate;

/// The four slots under the field. The first offers a booster; the others draw from the level's pool.
/// A slot is empty, waits for one block or holds one.
class BlockQueue {
public:
    static constexpr int kBoosterSlot = 1;
    static constexpr int kFirstColorSlot = 2;
    static constexpr int kLastSlot = 4;

    explicit BlockQueue(Level& level) : level_(level) {}

    /// The block in a slot, 1 to 4, or null.
    Block* blockIn(int position) const { return newBlocksQueue_.at(index(position)).get(); }
    /// The small picture of the block that a slot waits for, or null.
    Block* previewIn(int position) const { return newSmallBlocksQueue_.at(index(position)).get(); }

    /// Chooses a slot's next block, which arrives after `delayTime`. A slot that is not empty is left alone.
    void addNextBlockInQueue(int position, float delayTime, bool canDoBonuses);
    /// Asks for every slot; the booster comes a second after the colours.
    void fill(float delayTime, bool canDoBonuses);
    /// A block has been used: it goes, and its slot is refilled unless the level is over.
    void removeBlockInQueue(Block& used);
    /// The "superColor" booster: every colour slot gets a wild block at once.
    void addSpecialAllBlocksInQueue();
    /// Empties every slot and stops all the level's routines, the refills among them.
    void clear();

    /// These two also switch the shop hot-spot.
    void untouchBlocksInQueue();
    void dotouchBlocksInQueue();

private:
    static std::size_t index(int position) { return static_cast<std::size_t>(position - 1); }
    IngameShopBtn& box() const;
    void setTouchable(bool touchable);

    void requestBooster(float delayTime);
    void requestColor(int position, float delayTime, bool canDoBonuses);
    void AddBonusEffect(int i, Vec2 pos, std::string_view color) const;

    void addSmallBlockInQueue(int position, const BlockTemplate& source, float delayTime);
    void RemoveNewSmallBlockFromQueue(int position);
    void addBlockInQueue(int position, const BlockTemplate& source, float delayTime);
    void deal(int position, const BlockTemplate& source);
    Block& createInSlot(int position, const BlockTemplate& source) const;

    Level& level_;
    // Slot by slot: its block, its preview, and whether a block is on its way.
    std::array<Handle<Block>, kLastSlot> newBlocksQueue_;
    std::array<Handle<Block>, kLastSlot> newSmallBlocksQueue_;
    std::array<bool, kLastSlot> waiting_{};
    bool newBlocksTouchable_ = true;
};

}  // namespace qx
