/*
 * Turns a blow into lost life, a hurt animation and the end of its bullet, for mobs and for the
 * boss. A blow may arrive well after the shot was fired, so both entry points cope with a target
 * that has gone by then. A lobbed shell is measured against where its target stands on arrival,
 * and a miss still plays the animation and uses up the bullet. The range helpers at the end also
 * serve the code that chooses targets.
 */
#include "play/combat/hits.hpp"

#include "platform/engine.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/combat/shot_kinds.hpp"
#include "play/field/field_geometry.hpp"
#include "play/ids.hpp"
#include "play/level.hpp"
#include "play/mobs/mobs.hpp"

namespace qx {
namespace {

// In cells.
constexpr float kShellReach = 1;
constexpr float kStarBurst = 1.5f;

void removeBullet(const Hit& hit, float delay) {
    if (!hit.bullet) return;
    if (delay > 0) {
        hit.bullet->destroy(delay);
    } else {
        // Stops the movement first, so that no tween is left working on a destroyed bullet.
        tween::kill(hit.bullet->transform);
        hit.bullet->destroy();
    }
}

bool lands(const Level& level, const Hit& hit, Vec2 target) {
    if (!hit.bullet || shotKindOf(hit.bulletColor).flight != Flight::Lobbed) return true;
    return withinCells(level, hit.bullet->transform.position(), target, kShellReach);
}

void wound(Level& level, Enemy& mob, float damage) {
    mob.setLife(mob.life() - damage);
    if (mob.life() <= 0) level.mobs().removeMob(&mob, 0);
}

}  // namespace

void hitBullet(Level& level, const Hit& hit, Enemy* target) {
    if (hit.bulletColor == color_id::kStar) {
        if (!hit.bullet) return;
        for (Enemy* mob : mobsWithin(level, hit.bullet->transform.position(), kStarBurst))
            wound(level, *mob, hit.damage);
    } else if (target) {
        if (hit.bulletColor != color_id::kYellow)
            target->PlayDamageAnim();
        else if (hit.bullet)
            target->ChangeAnimationDeath();
        // Comes after the animations, since a fatal wound removes the mob.
        if (lands(level, hit, target->transform().position())) wound(level, *target, hit.damage);
    } else {
        removeBullet(hit, 0);
        return;
    }
    removeBullet(hit, hit.delayToDestroyBullet);
}

void hitBossWithBullet(Level& level, const Hit& hit, int bossSegment) {
    BossFight& fight = level.boss();
    Boss* boss = fight.onField();
    // Once the level has ended a shot still in the air cannot kill the boss and let its mobs out.
    if (!boss || level.gameEnded) {
        removeBullet(hit, 0);
        return;
    }
    if (hit.bullet && hit.bulletColor == color_id::kYellow) boss->ChangeAnimationDeath(bossSegment);
    boss->PlayDamageAnim(bossSegment);
    // Goes by the boss's step now, not when the shot was fired: at step 5, segment 2 is on path
    // element 3. The floor of 0 keeps the index on the path.
    if (lands(level, hit, fight.pathPosition(std::max(boss->currentStep - bossSegment, 0)))) {
        boss->life -= hit.damage;
        fight.bossHpBarInst->DoHp(boss->life, boss->maxLife());
        if (boss->life <= 0) {
            level.engine().log("BOSS DEAD");
            fight.OnBossDied();
        }
    }
    removeBullet(hit, hit.delayToDestroyBullet);
}

double distanceTwoPoints(float x1, float y1, float x2, float y2) {
    return distance(Vec2(x1, y1), Vec2(x2, y2));
}

bool withinCells(const Level& level, Vec2 a, Vec2 b, float cells) {
    // A mob standing a whole number of cells away must not fall out of range by rounding.
    constexpr float kRounding = 1e-4f;
    return distanceTwoPoints(a.x, a.y, b.x, b.y) <= (cells + kRounding) * level.geometry().fieldBlockSize;
}

std::vector<Enemy*> mobsWithin(const Level& level, Vec2 centre, float cells) {
    std::vector<Enemy*> found;
    for (const Handle<Enemy>& mob : level.mobs().mobsArray)
        if (withinCells(level, centre, mob->transform().position(), cells)) found.push_back(mob.get());
    return found;
}

}  // namespace qx
