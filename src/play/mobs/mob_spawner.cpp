#include "play/mobs/mob_spawner.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/lines.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mob_rules.hpp"
#include "play/mobs/mobs.hpp"
#include "play/staging/tutorial.hpp"

namespace qx {
namespace {

/// What a bowling ball meets of a mob, in cells: narrow enough to be safe from the next line's.
constexpr Vec2 kMobBox{0.6f, 0.6f};
constexpr float kHurriedPace = 0.6f;

}  // namespace

void MobSpawner::spawnMob() {
    if (level_.boss().isBoss) {
        bossTick();
        return;
    }
    if (const std::vector<int> columns = entryColumns(level_.field()); columns.empty()) {
        hold();
    } else {
        Random& random = level_.engine().random();
        const int column = random.pick(columns);
        std::vector<const enemiesSpawn*> inForce;
        for (const enemiesSpawn& kind : enemiesToSpawnOnLevel)
            if (kind.inForceAt(globalTurn)) inForce.push_back(&kind);
        if (inForce.empty()) {
            hold();
            return;
        }

        const enemiesSpawn& kind = *random.pick(inForce);
        walkIn(kind, column);
        --enemiesCount;
        ++globalTurn;
        openDueLines();
        scheduleNextAfter(kind);
    }
    if (!level_.isBowling()) level_.lines().checkLines();
}

void MobSpawner::hold() {
    // The tick waits for room rather than piling up: it comes as soon as a mob can enter, and the next one a whole
    // interval after it.
    nextSpawnTime = level_.clock.tik;
}

void MobSpawner::takeBack() {
    ++enemiesCount;
    nextSpawnTime = std::max(nextSpawnTime, level_.clock.tik);
}

void MobSpawner::bossTick() {
    BossFight& fight = level_.boss();
    if (const int left = fight.bossETS.startingFromTurn - globalTurn; left > 0) {
        fight.countDown(left);
        ++globalTurn;
        nextSpawnTime += fixedNextSpawnTime / 2;
    } else {
        --enemiesCount;
        fight.arrive();
    }
}

void MobSpawner::walkIn(const enemiesSpawn& kind, int column) {
    const FieldGeometry& geometry = level_.geometry();
    Enemy& mob = level_.mobs().add(kind, 0, column, geometry.returnPosition(-1, column));
    // Of lower priority, so that it never takes a touch from a ball in the queue.
    if (level_.isBowling()) mob.object().add<Collider>(kMobBox).priority = -1;

    mob.ScaleHp();
    mob.walkTo(geometry.returnPosition(0, column), mob.moveRate);
    if (level_.tutorial().hurriesMobs()) {
        mob.moveRate *= kHurriedPace;
        mob.moveTime *= kHurriedPace;
    }
}

void MobSpawner::openDueLines() {
    for (const linesOnTurnOptions& opening : level_.plan().openLinesOnTurn) {
        if (opening.turn != globalTurn) continue;
        level_.clock.delayTurn(2);
        level_.lines().activateLine(opening.line, opening.lineStopAt, true);
    }
}

void MobSpawner::scheduleNextAfter(const enemiesSpawn& kind) {
    if (kind.customRespTime != EnemyToSpawn::kLevelInterval) {
        nextSpawnTime += kind.customRespTime;
        return;
    }
    nextSpawnTime += fixedNextSpawnTime;
    fixedNextSpawnTime = level_.templates().combat.pace.intervalAfterSpawn(fixedNextSpawnTime, level_.clock.turn);
}

}  // namespace qx
