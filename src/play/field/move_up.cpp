/*
 * Pushes columns upwards in the grid and slides the pictures after them. shiftColumn changes the
 * grid first; the cells it reports are then read back, and a mob or block found there slides to
 * that cell's centre. The regular move-up shifts each open column once, while hole closing goes
 * over all columns until a pass moves nothing. Both time their combo checks by the length of a
 * slide.
 */
#include "play/field/move_up.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/ingame_shop_btn.hpp"
#include "play/blocks/merges.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/shift.hpp"
#include "play/level_parts.hpp"
#include "play/mobs/enemy.hpp"

namespace qx {
namespace {

constexpr float kShiftTime = 0.3f;
constexpr float kLatestRefresh = 0.5f;

Tween slideMob(Enemy& mob, Vec2 to) {
    // Ends an earlier slide at its target, so that two tweens do not pull the mob to different
    // places.
    tween::complete(mob.transform());
    return mob.moveTo(to, kShiftTime);
}

void slideIntoCell(const Level& level, const gameFieldItem& cell) {
    const Vec2 centre = level.geometry().returnPosition(cell.y, cell.x);
    if (Enemy* mob = level.mobs().at(cell.y, cell.x)) {
        mob->tik = 0;
        slideMob(*mob, centre);
    } else if (Block* block = level.blocks().at(cell.y, cell.x)) {
        block->DoShake(false);
        tween::complete(block->transform());
        block->moveTo(centre, kShiftTime);
    }
}

/// Shifts a column in the grid and on the screen, and says whether anything moved.
bool shift(const Level& level, int column, int startRow, Ease heldMobEase) {
    Field& field = level.field();
    const Shift result = shiftColumn(field, column, startRow);
    for (int row = result.firstRow; row < result.endRow; ++row) slideIntoCell(level, field.at(row, column));
    // A held mob is looked up by id, not by cell, and slides to kHeldRow instead of a row from the
    // shifted range.
    if (result.heldMob)
        slideMob(*level.mobs().find(*result.heldMob), level.geometry().returnPosition(Shift::kHeldRow, column))
            .ease(heldMobEase);
    return result.moved;
}

/// Hole closing leaves everything from a column's lowest jump tile up alone, whether that is open or not.
int closingStartRow(const Level& level, int column) {
    int row = shiftStartRow(level.field(), column, level.field().line(column).stopAt);
    for (const Handle<BgTile>& tile : level.tiles().jumpBlockArr)
        if (tile->x == column) row = std::max(row, tile->y + 1);
    return row;
}

}  // namespace

void animateMoveAllUpDelay(Level& level) {
    const int dialStep = level.clock.turn % IngameShopBtn::kDialSteps;
    // The dial is back at 0 once in kDialSteps turns, and that is when the field moves. A bowling
    // level gets the danger arrows instead, and a tutorial can hold the move back; the arrow on
    // the booster box is set in each case.
    if (dialStep == 0) {
        if (level.isBowling())
            level.lines().checkLines();
        else if (!level.tutorial().holdsMoveUp())
            moveAllUp(level);
    }
    level.scenery().boosterBox->SetArrow(dialStep);
}

void moveAllUp(Level& level) {
    if (level.isBowling()) return;
    const Field& field = level.field();
    for (int column = 0; column < field.fieldNoLenX(); ++column) {
        const lineOptions line = field.line(column);
        if (!line.opened) continue;
        // Asked for even if the column then has nothing to shift. The random delay, up to
        // kLatestRefresh, keeps the columns from lighting up together.
        level.lines().refreshLater(column, level.engine().random().real(0, kLatestRefresh));
        if (shift(level, column, shiftStartRow(field, column, line.stopAt), Ease::InBack))
            checkCombosAfter(level, kShiftTime);
    }
    // Taken off once for each move-up, not for each column, and even if nothing moved. Levels with
    // a boss keep their spawn time.
    if (!level.boss().isBoss) level.spawner().nextSpawnTime -= level.spawner().fixedNextSpawnTime;
    level.playSound(sound_id::kMoveUp);
}

void moveUpToRemoveHoles(Level& level) {
    // Every pass that moves anything leaves it higher, so this ends.
    for (bool moved = true; moved;) {
        moved = false;
        // Closed lines are included here, unlike in moveAllUp.
        for (int column = 0; column < level.field().fieldNoLenX(); ++column)
            moved |= shift(level, column, closingStartRow(level, column), Ease::OutQuad);
    }
    // Asked for once after the last pass, even if no column moved.
    checkCombosAfter(level, kShiftTime);
}

}  // namespace qx
