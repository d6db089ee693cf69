/*
 * Drives the boss along its path in two alternating phases for each cell, a phase starting once
 * the boss's timer reaches moveRate. The first brings the body halfway towards the next path
 * element, biting through a block that stands there; the second completes the step and moves
 * currentStep on. moveHalf tells that the first of the two is due, and movedOnMoveHalf that the
 * body has already leaned in to bite. The field is marked as the first phase ends, so the cell
 * ahead is taken before the body is fully on it.
 */
#include "play/boss/boss_walk.hpp"

#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/mobs/actor_animation.hpp"

namespace qx {

BossWalk::BossWalk(Level& level, Boss& boss) : level_(level), boss_(boss), path_(level.boss().bossPathArray) {}

bool BossWalk::advance(float deltaTime) {
    boss_.tik += deltaTime;
    if (boss_.tik < boss_.moveRate) return true;

    if (!boss_.moveHalf) {
        if (isOnLastElement()) return false;
        walkFullStep();
    } else if (level_.field().at(ahead().y, ahead().x).holdsBlock()) {
        attackBlockAhead();
    } else {
        walkHalfStep();
    }
    return true;
}

void BossWalk::walkHalfStep() {
    beginPhase();
    boss_.ChangeAnimation(actor_animation::kWalk);
    moveBodyHalfway();
    boss_.movedOnMoveHalf = false;
    takeCellAhead();
}

void BossWalk::attackBlockAhead() {
    Block& block = *level_.blocks().at(ahead().y, ahead().x);
    // Returns before beginPhase, so the timer stays full and the bite is tried again on the next
    // frame.
    if (!block.finishedStartAnim) return;
    beginPhase();
    const bool firstBite = !boss_.movedOnMoveHalf;
    if (firstBite) {
        boss_.ChangeAnimation(boss_mode::kWalkAndAttack);
        boss_.movedOnMoveHalf = true;
        moveBodyHalfway();
    }
    block.setLife(block.life() - boss_.attack);
    if (block.life() <= 0) {
        level_.blocks().breakBlock(block);
        takeCellAhead();
    } else if (!firstBite) {
        // The walking attack set on the first bite carries the body forward; from the second bite
        // on it stays where it is.
        boss_.ChangeAnimation(boss_mode::kStayAndAttack);
    }
}

void BossWalk::walkFullStep() {
    beginPhase();
    // Taken before currentStep moves on below, because ahead() counts from it.
    const Heading heading = headingBetween(element(boss_.currentStep), ahead());
    Vec2 to = level_.boss().pathPosition(++boss_.currentStep);
    // The head stops at the edge of the queue row.
    if (isOnLastElement()) to.y += level_.geometry().fieldBlockSize / 2;
    boss_.ChangeAnimation(actor_animation::kWalk);
    boss_.ChangeRotations(heading, to);
    boss_.moveHalf = !isOnLastElement();
    boss_.movedOnMoveHalf = false;
}

void BossWalk::beginPhase() {
    boss_.tik = 0;
    SortBlocksWhenBoss();
}

void BossWalk::moveBodyHalfway() {
    const int step = boss_.currentStep;
    const BossFight& fight = level_.boss();
    boss_.ChangeRotations(headingBetween(element(step), ahead()),
                          mix(fight.pathPosition(step), fight.pathPosition(step + 1), 0.5f));
}

/// Ends the first half of a step: the body covers the cell ahead and frees the one behind its tail.
void BossWalk::takeCellAhead() {
    boss_.moveHalf = false;
    Field& field = level_.field();
    // With bossLength 3 and currentStep 4, steps 5, 4 and 3 become Boss cells and step 2 is freed;
    // at currentStep 0 only step 1 is marked.
    const int front = boss_.currentStep + 1;
    // Element 0 lies above the grid.
    for (int step = front; step > std::max(front - boss_.bossLength, 0); --step) {
        const gameFieldItem& cell = element(step);
        level_.blocks().crushCell(cell.y, cell.x);
        field.put(cell.y, cell.x, CellStat::Boss);
    }
    if (const int behind = front - boss_.bossLength; behind > 0) {
        const gameFieldItem& cell = field.at(element(behind).y, element(behind).x);
        // A cell that no longer holds the Boss mark is left as it is.
        if (cell.stat == CellStat::Boss) field.clear(cell.y, cell.x);
    }
}

void BossWalk::SortBlocksWhenBoss() const {
    // Along a row the bones stand level but for rounding, and each must still be drawn over the one behind it.
    constexpr float kLeadPerBone = 0.001f;
    DepthOrder& depth = level_.depth();
    for (const Handle<Block>& block : level_.blocks().blocksArray) depth.gather(block->object());
    float lowerBy = 0.25f * level_.geometry().fieldBlockSize;
    const auto& bones = boss_.bonesPositions.bones;
    // Runs from the last bone to the first, so the first gets the largest offset: with three
    // bones, a quarter of a cell plus 0.002.
    for (auto bone = bones.rbegin(); bone != bones.rend(); ++bone, lowerBy += kLeadPerBone)
        depth.gather(**bone, lowerBy);
    depth.sortGathered();
}

}  // namespace qx
