/*
 * Keeps two records of the blocks in step: each cell holds an occupant id, and blocksArray holds
 * the handles that `find` matches to it. An addition settles the row, evicts what is there,
 * creates and animates the block, looks for merges and last of all pushes a neighbour up. Removals
 * all end in removeBlock, which clears both records and then refreshes the wobble. Cells change at
 * once while the sprites are still moving, so game logic sees the final layout before the player
 * does.
 */
#include "play/blocks/field_blocks.hpp"

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "platform/view/graphic.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_order.hpp"
#include "play/blocks/landing.hpp"
#include "play/blocks/merges.hpp"
#include "play/effects/change_color.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mobs.hpp"
#include "play/staging/tutorial.hpp"
#include "play/star_progress.hpp"

namespace qx {
namespace {

constexpr float kSlideTimePerRow = 0.15f;
/// As shares of the slide time: when a block is as good as there, and when a push has come to rest.
constexpr float kImpact = 0.4f;
constexpr float kAfterPush = 1.6f;

constexpr float kUnbreakableLife = 9999;

void armSuperTower(Block& tower) {
    tower.fireRadius = 5;
    tower.fireRate = 1;
    tower.fireDamage = 0.7f;
}

}  // namespace

// Reads through each handle untested, so a destroyed block must not stay in blocksArray.
Block* FieldBlocks::find(int id) const {
    for (const Handle<Block>& block : blocksArray)
        if (block->id == id) return block.get();
    return nullptr;
}

Block* FieldBlocks::at(int row, int column) const {
    const gameFieldItem& cell = level_.field().at(row, column);
    return cell.holdsBlock() ? find(cell.statID) : nullptr;
}

bool FieldBlocks::addNewBlock(int j, int i, std::string_view request, int exactOrder, bool addStars) {
    const Field& field = level_.field();
    const bool slides = i == kSlideIn;
    // For a slide, row 0 stands in for -1, so this tests the column alone. It has to pass before
    // acceptsBlock reads cells of that column.
    if (!field.contains(slides ? 0 : i, j) || (slides && !acceptsBlock(field, j))) return false;
    // Before the landing is worked out: the script may move this line's stop row.
    if (exactOrder == kNewOrder) level_.tutorial().onDrop();

    const BlockOrder order = resolveRequest(request, level_.plan(), level_.templates(), level_.engine().random());
    const int row = slides ? landingRow(field, j) : i;
    // Longer for a longer way: on 8 rows, a block that stops in row 2 takes 6 * 0.15 = 0.9 s. A
    // block placed directly does not slide, but a late merge check still uses this time.
    const float slideTime = static_cast<float>(field.fieldNoLenY() - row) * kSlideTimePerRow;
    evict(row, j);
    Block& block = create(order, row, j, exactOrder == kNewOrder ? level_.depth().next() : exactOrder);
    block.animate(slides ? actor_animation::kSlide : actor_animation::kAppear);
    if (slides) {
        // Starts one row below the last, while its cell is already the landing row.
        block.transform().setPosition(level_.geometry().returnPosition(field.fieldNoLenY(), j));
        block.moveTo(level_.geometry().returnPosition(row, j), slideTime).ease(Ease::OutExpo);
        tween::punchScale(block.transform(), Vec2(0.1f), slideTime / 2, 3);
    } else {
        block.setFinishedStartAnimTrue();
    }
    if (addStars && order.starPoints > 0) awardStars(order.starPoints, row, j, slides ? slideTime : 0);

    // Drops a check still pending from an earlier block, as this one brings its own.
    cancelComboChecks(level_);
    if (order.mergesLate)
        checkCombosAfter(level_, kImpact * slideTime);
    else
        checkCombos(level_);

    // A block that has merged on the spot pushes nothing.
    if (slides && at(row, j) == &block && pushesUp(field, row, j)) {
        // `block` is still alive here, since its cell was just found to hold it.
        pushUp(block, row, j, slideTime);
        // The push changes which blocks are neighbours, so merges are looked for again, after 1.44
        // s for a slide of 0.9 s.
        if (order.mergesLate) checkCombosAfter(level_, kAfterPush * slideTime);
    }
    level_.playSound(sound_id::kBlockOnField);
    return true;
}

// Has to run before `create` writes the new id into the cell, or `at` would find the new block and
// remove that.
void FieldBlocks::evict(int row, int column) {
    level_.mobs().removeMob(level_.mobs().at(row, column), 0);
    removeBlock(at(row, column));
}

Block& FieldBlocks::create(const BlockOrder& order, int row, int column, int sortingOrder) {
    Object& object = level_.spawn(order.source->recipe, level_.geometry().returnPosition(row, column));
    object.sortingGroup()->sorting.order = sortingOrder;

    // The recipe must carry a Block; there is no fallback if it does not.
    Block& block = *object.get<Block>();
    block.Setup(level_);
    // The same id goes into the cell below; without that match `find` could not lead from the cell
    // to the block.
    block.id = level_.field().idCounter();
    // The tutorial's hardening replaces the life in the order.
    const bool hardened = block.type == block_kind::kStrong && level_.tutorial().hardensStrongBlocks();
    block.setMaxLife(hardened ? kUnbreakableLife : order.life);
    if (block.color == booster_id::kSuperTower) armSuperTower(block);
    level_.field().put(row, column, CellStat::Block, block.id);
    blocksArray.emplace_back(block);
    return block;
}

void FieldBlocks::awardStars(int points, int row, int column, float slideTime) const {
    // Points and cell are copied because the call may run after this method has returned.
    // CollectStars takes the column before the row.
    const auto collect = [&stars = level_.stars(), points, row, column] { stars.CollectStars(points, column, row); };
    if (slideTime > 0)
        tween::delayedCall(level_, slideTime, collect);
    else
        collect();
}

// Relies on pushesUp having said yes: a block in row - 1 and a cell above it that gives way. From
// row 5, a mob in row 3 goes, the block in row 4 moves to 3 and the pusher to 4.
void FieldBlocks::pushUp(Block& pusher, int row, int column, float slideTime) {
    Field& field = level_.field();
    const FieldGeometry& geometry = level_.geometry();
    const float impact = kImpact * slideTime;
    level_.mobs().removeMob(level_.mobs().at(row - 2, column), impact);

    // Looked up before the moves, after which this cell belongs to the pusher.
    Block& pushed = *at(row - 1, column);
    // The upper block moves first; the other way round, the pusher would enter a cell that is
    // still taken.
    field.move(row - 1, column, row - 2, column);
    field.move(row, column, row - 1, column);
    // Waits for the impact and takes what is left of the time, so both blocks arrive together:
    // 0.36 + 0.54 = 0.9 s.
    pushed.moveTo(geometry.returnPosition(row - 2, column), slideTime - impact).delay(impact).ease(Ease::OutExpo);
    pusher.moveTo(geometry.returnPosition(row - 1, column), slideTime).ease(Ease::OutExpo);
}

// Here i is the column and j the row, the reverse of addNewBlock.
void FieldBlocks::addNewBlockAnimation(int i, int j) const {
    level_.spawn(level_.templates().effects.eff1, level_.geometry().returnPosition(j, i));
    level_.playSound(sound_id::kMatch3);
}

void FieldBlocks::removeBlock(Block* block) {
    if (!block) return;
    // The id is read and both records are cleared before the block itself goes, so no lookup can
    // reach a removed block. The wobble comes last because it depends on the new layout.
    level_.field().vacate(block->id);
    std::erase(blocksArray, block);
    block->Remove();
    CheckShaking();
}

void FieldBlocks::playRemoveAnimation(std::string_view type, std::string_view color, Vec2 position) const {
    for (const TaggedEffect& effect : level_.templates().effects.avaliableBlocksDieEffects) {
        if (effect.id != type) continue;
        // An effect without a ChangeColor plays in its own colours.
        if (auto* tint = level_.spawn(effect.recipe, position).get<ChangeColor>()) tint->DoChangeColor(color);
        level_.playSound(sound_id::kSmallDamage);
    }
}

void FieldBlocks::crushCell(int row, int column) {
    level_.mobs().removeMob(level_.mobs().at(row, column), 0);
    if (Block* block = at(row, column)) breakBlock(*block);
}

void FieldBlocks::breakBlock(Block& block) {
    // Must precede the removal, since it reads the block's type, colour and position.
    playRemoveAnimation(block.type, block.color, block.transform().position());
    removeBlock(&block);
}

void FieldBlocks::CheckShaking() const {
    const Field& field = level_.field();
    // Row 0 and the queue row are left out, so blocks there keep the state they have.
    for (int row = 1; row < field.queueRow(); ++row)
        for (int column = 0; column < field.fieldNoLenX(); ++column)
            if (Block* block = at(row, column)) block->DoShake(isLoose(field, row, column));
}

}  // namespace qx
