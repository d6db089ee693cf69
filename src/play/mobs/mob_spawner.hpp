#pragma once

#include <vector>

#include "play/mobs/enemies_spawn.hpp"

namespace qx {

class Level;

/// A level's mob schedule and the clock that works through it.
class MobSpawner {
public:
    explicit MobSpawner(Level& level) : level_(level) {}

    std::vector<enemiesSpawn> enemiesToSpawnOnLevel;
    int enemiesCount = 100;        ///< Still to come; the boss counts as one.
    int globalTurn = 0;            ///< Spawn ticks so far: mobs spawned, or ticks of the boss's countdown.
    float nextSpawnTime = 0;       ///< On the level's clock.
    float fixedNextSpawnTime = 0;  ///< The interval in force.

    /// One spawn tick: a mob, a tick of the countdown or the boss's arrival. When no mob can enter, the tick is held:
    /// it comes when there is room, and the pace goes on from there.
    void spawnMob();
    /// A mob that has to come again. Its tick is not due before the clock moves on, so that it cannot walk into a
    /// level that has ended.
    void takeBack();

private:
    void hold();
    void bossTick();
    void walkIn(const enemiesSpawn& kind, int column);
    void openDueLines();
    void scheduleNextAfter(const enemiesSpawn& kind);

    Level& level_;
};

}  // namespace qx
