/*
 * Plays out two booster steps that the dropping code calls one after the other: the action itself,
 * then the booking. FireUltimateBullet deals the damage and touches no inventory, while
 * AddSpecialBlockEffect takes the item, pays for it in stars and experience and saves. Since the
 * booking follows an action that reported success, a booster that came to nothing is not used up.
 */
#include "play/blocks/boosters.hpp"

#include <algorithm>
#include <string>

#include "core/root_access.hpp"
#include "core/save/save_system.hpp"
#include "platform/engine.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/combat/hits.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/lines.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/mobs.hpp"
#include "play/star_progress.hpp"

namespace qx {
namespace {

constexpr int kBoosterStarPoints = 3;
constexpr int kBoosterExp = 30;
/// More than a booster's hint is ever shown: whoever has used it needs none.
constexpr int kHintRetired = 10;

constexpr float kStrikeDamage = 100;
constexpr float kStrikeShareOfBoss = 0.25f;
constexpr float kFireDelayPerRow = 0.035f;

/// The point over the middle of the tray, that many rows above the foot of the queue row.
Vec2 aboveTray(const FieldGeometry& geometry, int rows) {
    // With 8 rows and `rows` 2, rowsDown is 5, so the point lies five block heights down from the
    // origin. The sideways step scales with the tray, the downward one with the field.
    const float slotUnit = geometry.fieldBlockSize * geometry.trayScale();
    const auto rowsDown = static_cast<float>(geometry.fieldNoLenY - 1 - rows);
    return geometry.origin() + Vec2(slotUnit * (2 + 2.5f / 2.55f), -geometry.fieldBlockSize * rowsDown);
}

void takeFromInventory(std::string_view id) {
    InAppItems* item = progress().GetInAppItemById(id);
    if (!item) return;
    // The count stops at 0, and the hint is retired even if none was left.
    item->num = std::max(item->num - 1, 0);
    item->tutorialShowedTimes = kHintRetired;
}

void sweepFireUpOpenLines(Level& level) {
    const Field& field = level.field();
    for (int column = 0; column < field.fieldNoLenX(); ++column) {
        if (!field.line(column).opened) continue;
        for (int row = -1; row < field.fieldNoLenY(); ++row) {
            // The fire climbs from the bottom: with 8 rows, row 7 waits 0.035 s and row -1, just
            // above the field, 0.315 s.
            const float delay = static_cast<float>(field.fieldNoLenY() - row) * kFireDelayPerRow;
            tween::delayedCall(
                level, delay, [&level, row, column] { level.lines().addRedEffect(level.tiles().tileAt(row, column)); });
        }
    }
}

}  // namespace

void AddSpecialBlockEffect(Level& level, std::string_view id, Vec2 coords) {
    const FieldGeometry& geometry = level.geometry();
    level.engine().log(std::string("AddSpecialBlockEffect: ").append(id));
    level.playSound(id);
    takeFromInventory(id);

    const bool isStrongLine = id == booster_id::kStrongLine;
    // The strong line earns no star points; the super tower's start over the tray instead of at
    // the finger.
    if (!isStrongLine)
        level.stars().CollectStars(kBoosterStarPoints, id == booster_id::kSuperTower ? aboveTray(geometry, 3) : coords);
    // There is no early exit, so several effects under one id all play.
    for (const TaggedEffect& candidate : level.templates().combat.specialBlocksEffects) {
        if (candidate.id != id) continue;
        level.spawn(candidate.recipe, aboveTray(geometry, isStrongLine ? 2 : 0));
        level.engine().log(std::string("AddSpecialBlockEffectAdded ").append(id));
    }

    level.screens().AddExp(kBoosterExp);
    // Comes last, so that the item taken and the experience granted are already booked when the
    // game is saved.
    SaveSystem::SaveGame();
}

void FireUltimateBullet(Level& level) {
    // A copy, so the loop stays valid even if a hit changes mobsArray.
    const std::vector<Handle<Enemy>> mobs = level.mobs().mobsArray;
    for (const Handle<Enemy>& mob : mobs) hitBullet(level, {color_id::kYellow, kStrikeDamage}, mob.get());
    // The share is of the maximum, not of what is left: a boss with a full life of 400 is sent 100
    // even when nearly beaten.
    if (const Boss* boss = level.boss().onField())
        hitBossWithBullet(level, {color_id::kYellow, boss->maxLife() * kStrikeShareOfBoss}, 0);
    sweepFireUpOpenLines(level);
}

}  // namespace qx
