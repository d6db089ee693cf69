/*
 * Carries a shot from the moment of firing to its hit. The fireBullet variants pack their target
 * and pass it to fireBulletCommon, which shows the bullet, turns the tower and schedules the
 * explosion and the strike to suit the flight of the tower's ShotKind. The strike hands the blow
 * to hitBullet or hitBossWithBullet, which also sees to removing the bullet. The explosion and
 * lightning helpers are shared with the balls.
 */
#include "play/combat/shots.hpp"

#include <optional>
#include <string>

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "platform/view/line_renderer.hpp"
#include "play/blocks/block.hpp"
#include "play/combat/aim.hpp"
#include "play/combat/hits.hpp"
#include "play/combat/shot_kinds.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/mobs/enemy.hpp"

namespace qx {
namespace {

/// World units a second.
constexpr float kShellSpeed = 6;

/// A mob, a segment of the boss, or only a point.
struct Target {
    Vec2 position;
    float dist;
    // A handle, because the mob may be gone by the time the shot hits. Empty for a boss segment or
    // a bare point.
    Handle<Enemy> mob{};
    std::optional<int> bossSegment{};
};

Template anyOf(const Level& level, const std::vector<Template>& looks) {
    return level.engine().effectsRandom().pick(looks);
}

Object& addBullet(Level& level, const Block& tower, Flight flight, Vec2 muzzle, Vec2 aim) {
    Object& bullet = flight == Flight::Lightning
                         ? addLightning(level, tower, muzzle, aim)
                         : level.spawn(anyOf(level, tower.bullets), flight == Flight::Strikes ? aim : muzzle);
    // A target straight above is at 90 degrees and needs no turn, as the beam's look points up.
    if (flight == Flight::Beam) bullet.transform.localRotation = angleOf(aim - muzzle) - 90;
    Aim::point(bullet, tower.transform().position(), aim);
    return bullet;
}

// A delayed explosion is tied to the tower and is lost with it, while the strike does not wait on
// the tower.
void explodeAfter(Level& level, Block& tower, Vec2 position, float delay) {
    if (delay > 0)
        tween::delayedCall(tower, delay, [&level, &tower, position] { playExp(level, tower, position); });
    else
        playExp(level, tower, position);
}

void fireBulletCommon(Level& level, Block& tower, const Target& target, bool doInstance) {
    if (tower.bullets.empty()) return;
    const ShotKind& kind = shotKindOf(tower.color);
    const float cell = level.geometry().fieldBlockSize;
    const Vec2 muzzle = tower.transform().position() + Vec2(0, kind.muzzleHeight * cell);
    const Vec2 impact = target.position - Vec2(0, kind.explosionDrop * cell);

    // Without a bullet the rest still runs, so the target is hurt though no new bullet is seen.
    Object* bullet = doInstance ? &addBullet(level, tower, kind.flight, muzzle, target.position) : nullptr;
    Aim::point(tower.object(), tower.transform().position(), target.position);
    tower.fireTarget = target.mob;
    tower.playAnimationAttack();

    // The damage is fixed here, at the moment of firing; a later change to the tower does not
    // alter a shot under way.
    const Hit hit{tower.color, tower.fireDamage, bullet, kind.bulletLingers};
    const auto strike = [&level, hit, target] {
        if (target.bossSegment)
            hitBossWithBullet(level, hit, *target.bossSegment);
        else
            hitBullet(level, hit, target.mob.get());
    };

    // This branch and the next move the bullet and so need one. Firing leaves it out only for
    // kinds that share a bullet, and those have Flight::Stays.
    if (kind.flight == Flight::Lobbed) {
        // A target 3 units away gives a flight of 0.5 seconds, with an arc 1.5 units high.
        const float flightTime = target.dist / kShellSpeed;
        tween::jump(bullet->transform, impact, target.dist / 2, flightTime).ease(Ease::Linear).onComplete(strike);
        explodeAfter(level, tower, impact, flightTime);
    } else if (kind.flight == Flight::Darts) {
        tween::move(bullet->transform, target.position, kind.hitTime).ease(Ease::Linear).onComplete(strike);
        playExp(level, tower, muzzle);
        explodeAfter(level, tower, impact, kind.explosionTime);
    } else {
        explodeAfter(level, tower, impact, kind.explosionTime);
        // A beam strikes after fireRate seconds, as the tower's next shot falls due. The red row
        // lingers for 0, so its beam goes at that moment.
        tween::delayedCall(level, kind.flight == Flight::Beam ? tower.fireRate : kind.hitTime, strike);
    }
    // Tied to the bullet, so a firing that shares one bullet among many targets is heard once.
    if (doInstance) level.playSound(kind.sound);
}

}  // namespace

void fireBullet(Level& level, Block& tower, Enemy& mob, float dist, bool doInstance) {
    fireBulletCommon(level, tower, {.position = mob.transform().position(), .dist = dist, .mob = mob}, doInstance);
}

void fireBullet(Level& level, Block& tower, Vec2 fireTargetPosition, float dist) {
    fireBulletCommon(level, tower, {.position = fireTargetPosition, .dist = dist}, true);
}

void fireBulletInBoss(Level& level, Block& tower, Vec2 fireTargetPosition, int bossSegment, float dist,
                      bool doInstance) {
    fireBulletCommon(level, tower, {.position = fireTargetPosition, .dist = dist, .bossSegment = bossSegment},
                     doInstance);
}

void addExplosion(Level& level, const Block& shooter, Vec2 position) {
    level.spawn(anyOf(level, shooter.bulletsExplosion), position).destroy(1);
}

void playExp(Level& level, const Block& shooter, Vec2 position) {
    addExplosion(level, shooter, position);
    level.playSound(std::string(sound_id::kTowerHitPrefix).append(shooter.color));
}

Object& addLightning(Level& level, const Block& shooter, Vec2 from, Vec2 to) {
    // Unscaled, so that its line's points are plain offsets in the world.
    Object& bolt = level.object().instantiate(anyOf(level, shooter.bullets), from);
    const Vec2 way = to - from;
    // Drawn once for the whole bolt, so that all its lines get the same value.
    const float shape = level.engine().effectsRandom().real(0, 10);
    bolt.forEach<LineRenderer>([way, shape](LineRenderer& line) {
        line.points = {Vec2(0), way / 2.f, way};
        line._rnd = shape;
    });
    return bolt;
}

}  // namespace qx
