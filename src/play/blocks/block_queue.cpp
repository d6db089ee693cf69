/*
 * Keeps the booster slot and the colour slots of the queue filled. addNextBlockInQueue turns away
 * a slot that is taken, requestBooster or requestColor chooses the block, addBlockInQueue lets it
 * wait as a routine, and deal creates it. On a normal refill of a colour slot a small preview
 * stands there during the wait. Blocks, previews and waiting flags are kept in step by slot index.
 * The lock set by setTouchable is remembered, so that it also holds for blocks dealt later.
 */
#include "play/blocks/block_queue.hpp"

#include "core/root_access.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/editor_shop_btn.hpp"
#include "play/blocks/ingame_shop_btn.hpp"
#include "play/blocks/refill.hpp"
#include "play/effects/change_color.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_scenery.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"
#include "play/staging/tutorial.hpp"

namespace qx {
namespace {

constexpr float kQuickRefill = 0.1f;
constexpr float kBoosterLag = 1;
constexpr float kBoosterAfterWilds = 2.5f;
constexpr float kWildInterval = 0.1f;

/// A preview, and a block as it arrives, are this share of a cell for each column of the field; a settled block that.
constexpr float kSmallPerColumn = 1 / 18.f;
constexpr float kFullPerColumn = 1 / 5.5f;
constexpr float kGrowDelay = 0.3f;
constexpr float kGrowTime = 0.4f;
constexpr float kSettleTime = 0.15f;

/// Wider than the block, so that neighbouring slots all but meet. It is picked before the hot-spot under it.
constexpr Vec2 kTouchSize{1.26f, 1.5f};
constexpr int kTouchPriority = 1;

// The scale grows with the number of columns: with 9 of them, kSmallPerColumn gives 9 / 18, half
// of savedScale.
float slotScale(const FieldGeometry& geometry, float perColumn) {
    return geometry.savedScale * static_cast<float>(geometry.fieldNoLenX) * perColumn;
}

void discard(Handle<Block>& block) {
    if (block) block->Remove();
    block = nullptr;
}

}  // namespace

void BlockQueue::addNextBlockInQueue(int position, float delayTime, bool canDoBonuses) {
    // Between request and arrival blockIn finds nothing, so waiting_ is what stops a second call
    // from dealing two blocks to one slot.
    if (level_.tutorial().stopsRefills() || blockIn(position) || waiting_.at(index(position))) return;
    if (position == kBoosterSlot)
        requestBooster(delayTime);
    else
        requestColor(position, delayTime, canDoBonuses);
}

void BlockQueue::fill(float delayTime, bool canDoBonuses) {
    if (level_.plan().shopAvailable)
        addNextBlockInQueue(kBoosterSlot, delayTime + kBoosterLag, true);
    else
        box().ShowShopIcon(false);
    for (int position = kFirstColorSlot; position <= kLastSlot; ++position)
        addNextBlockInQueue(position, delayTime, canDoBonuses);
}

void BlockQueue::removeBlockInQueue(Block& used) {
    discard(newBlocksQueue_.at(index(used.pos)));
    // The slot has to be emptied first, as addNextBlockInQueue refuses one that still holds a
    // block. Once the game has ended it stays empty.
    if (!level_.gameEnded) addNextBlockInQueue(used.pos, level_.plan().speed, true);
}

void BlockQueue::addSpecialAllBlocksInQueue() {
    // addBlockInQueue does not look whether a slot is taken, so blocks, previews and pending
    // refills have to go first.
    clear();
    addNextBlockInQueue(kBoosterSlot, kBoosterAfterWilds, true);
    const auto& pool = level_.plan().avaliableBlocks;
    // The blocks come one after another and without previews: slot 3 waits (3 - 1) * 0.1 = 0.2.
    for (int position = kFirstColorSlot; position <= kLastSlot; ++position)
        addBlockInQueue(position, pool[wildIndex(pool)], static_cast<float>(position - 1) * kWildInterval);
}

void BlockQueue::clear() {
    // Pending deals are routines of the level. They are stopped before the slots are emptied, or a
    // block could still arrive afterwards.
    level_.routines().stopAll();
    level_.tiles().removeAllHightLights();
    for (Handle<Block>& block : newBlocksQueue_) discard(block);
    for (Handle<Block>& preview : newSmallBlocksQueue_) discard(preview);
    // The stopped routines can no longer reset their flags, and a flag left set would make
    // addNextBlockInQueue refuse that slot.
    waiting_ = {};
}

void BlockQueue::untouchBlocksInQueue() {
    setTouchable(false);
}

void BlockQueue::dotouchBlocksInQueue() {
    setTouchable(true);
}

void BlockQueue::setTouchable(bool touchable) {
    // Stored without regard to pause or tutorial; deal combines it with both as they stand when a
    // block arrives.
    newBlocksTouchable_ = touchable;
    // Whatever unlocks the queue, a panel or the shop that holds the level keeps it locked until it lets go.
    const bool open = touchable && !level_.gamePaused;
    for (const Handle<Block>& block : newBlocksQueue_)
        if (block) block->touchable = open && level_.tutorial().allowsSlot(block->pos);
    if (const auto& hotSpot = level_.scenery().shopHotSpot) hotSpot->touchable = open && !level_.gameEnded;
}

IngameShopBtn& BlockQueue::box() const {
    return *level_.scenery().boosterBox;
}

void BlockQueue::requestBooster(float delayTime) {
    // fill asks this too, but removeBlockInQueue and addSpecialAllBlocksInQueue get here without
    // that check.
    if (!level_.plan().shopAvailable) return;
    InAppItems* item = progress().GetRandomInAppItem();
    box().ShowShopIcon(item == nullptr);
    // The slot is left empty and not marked as waiting, so a later call can still fill it.
    if (!item) return;

    level_.tutorial().hintAtBooster(*item, delayTime);
    const BlockTemplate* booster = findByColor(level_.templates().specialBlocks, item->id);
    // An item that has no template among the special blocks is replaced by the first block of the
    // pool.
    addBlockInQueue(kBoosterSlot, booster ? *booster : level_.plan().avaliableBlocks.front(), delayTime);
}

void BlockQueue::requestColor(int position, float delayTime, bool canDoBonuses) {
    const auto& pool = level_.plan().avaliableBlocks;
    const Tutorial& tutorial = level_.tutorial();
    const Refill refill =
        chooseRefill(pool, {level_.bonus, canDoBonuses, tutorial.forcedColor(position), tutorial.forcesWild()},
                     level_.engine().random());

    if (refill.bonus) {
        // Only the FirstColor bonus tints its effect; AddBonusEffect takes an empty colour to mean
        // no tint.
        const std::string_view color = refill.bonus == QueueBonus::FirstColor ? pool[refill.shown].color : "";
        const auto celebrate = [this, position, color, effect = static_cast<int>(*refill.bonus)] {
            AddBonusEffect(effect, level_.geometry().slotPosition(position), color);
            level_.screens().AnimateBonusIcon();
        };
        // A quick refill celebrates at once and shortens the wait to kQuickRefill; any other bonus
        // celebrates after the full delay, when the block is due.
        if (refill.quick())
            celebrate();
        else
            tween::delayedCall(level_, delayTime, celebrate);
    }
    const float delay = refill.quick() ? kQuickRefill : delayTime;
    // The refill holds two indexes into the pool, one for the preview and one for the block, so
    // the two may differ.
    addSmallBlockInQueue(position, pool[refill.shown], delay);
    addBlockInQueue(position, pool[refill.dealt], delay);
}

void BlockQueue::AddBonusEffect(int i, Vec2 pos, std::string_view color) const {
    // The index is the numeric value of a QueueBonus, so bonusEffects has to follow the order of
    // that enum.
    Object& effect = level_.spawn(level_.templates().effects.bonusEffects.at(static_cast<std::size_t>(i)), pos);
    if (auto* tint = effect.get<ChangeColor>(); tint && !color.empty()) tint->DoChangeColor(color);
}

void BlockQueue::addSmallBlockInQueue(int position, const BlockTemplate& source, float delayTime) {
    Block& preview = createInSlot(position, source);
    const float scale = slotScale(level_.geometry(), kSmallPerColumn);
    // The preview's motion fits into the wait: for a delay of 2 it grows for 0.4 and then punches
    // for 1.5, ending at 1.9, just before the block replaces it.
    const float growTime = delayTime / 5;
    preview.transform().localScale = Vec2(0);
    tween::scale(preview.transform(), scale, growTime).ease(Ease::OutBack);
    tween::punchScale(preview.transform(), Vec2(scale / 5), 0.75f * delayTime, 1, 0.5f).delay(growTime);
    newSmallBlocksQueue_.at(index(position)) = preview;
    box().ChangeBgAni(position - 1, cube_state::kIdle);
}

void BlockQueue::RemoveNewSmallBlockFromQueue(int position) {
    discard(newSmallBlocksQueue_.at(index(position)));
}

void BlockQueue::addBlockInQueue(int position, const BlockTemplate& source, float delayTime) {
    // Set before the wait and cleared in deal, so the slot counts as taken in between. The routine
    // keeps its own copy of source.
    waiting_.at(index(position)) = true;
    // A routine, so that a pause holds the refill and a continue cancels it.
    level_.routines().after(delayTime, [this, position, source] { deal(position, source); });
}

void BlockQueue::deal(int position, const BlockTemplate& source) {
    // Boosters and wild blocks have no preview; discard passes over an empty handle.
    RemoveNewSmallBlockFromQueue(position);
    Block& block = createInSlot(position, source);
    block.object().add<Collider>(kTouchSize).priority = kTouchPriority;
    block.touchable = newBlocksTouchable_ && !level_.gamePaused && level_.tutorial().allowsSlot(position);
    newBlocksQueue_.at(index(position)) = block;
    waiting_.at(index(position)) = false;

    const bool booster = source.type == block_kind::kSpecial;
    if (booster) {
        box().ShowLock(false);
        box().ShowNum(progress().owned(source.color));
    }
    const float growDelay = booster ? 0 : kGrowDelay;
    const float full = slotScale(level_.geometry(), kFullPerColumn);
    block.transform().localScale = Vec2(slotScale(level_.geometry(), kSmallPerColumn));
    // Two tweens in a row, the first overshooting by a tenth. A colour block grows from 0.3 to 0.7
    // and settles by 0.85; a booster starts without the delay and is done at 0.55.
    tween::scale(block.transform(), 1.1f * full, kGrowTime).delay(growDelay).ease(Ease::OutBack);
    tween::scale(block.transform(), full, kSettleTime).delay(growDelay + kGrowTime);

    level_.tutorial().onArrival(position);
    box().ChangeBgAni(position - 1, cube_state::kOpen);
}

// Serves previews and real blocks alike. The collider and the touchable flag are added only in
// deal, so a preview cannot be picked up. The recipe has to supply both a Block and a sorting
// group.
Block& BlockQueue::createInSlot(int position, const BlockTemplate& source) const {
    const Vec2 place = level_.geometry().slotPosition(position);
    Object& object = level_.spawn(source.recipe, place);
    object.sortingGroup()->sorting = {SortingLayer::Top, level_.depth().next()};
    object.forEach<ParticleSystem>([](ParticleSystem& particles) { particles.stop(); });

    Block& block = *object.get<Block>();
    block.Setup(level_);
    block.pos = position;
    block.nowPosition = place;
    return block;
}

}  // namespace qx
