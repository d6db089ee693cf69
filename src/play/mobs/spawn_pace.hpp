#pragma once

namespace qx {

/// A spawn time for one turn.
struct spawnTimeOnTurnOptions {
    int turn = 0;
    int time = 0;
};

/// How quickly a level's mobs follow one another.
struct SpawnPace {
    float enemiesSpawnTime = 3;  ///< Seconds to the first mob, and the interval that the level starts with.
    float enemiesSpawnTimeDecrement = 0.1f;
    int enemiesSpawnTimeDecrementRate = 4;
    float enemiesSpawnTimeDecrementUpTo = 1;

    /// The interval after a mob has come during `turn`: shorter on every so-manyth turn, down to a floor.
    float intervalAfterSpawn(float interval, int turn) const {
        const int rate = enemiesSpawnTimeDecrementRate;
        if (rate == 0 ? turn != 0 : turn % rate != 0) return interval;
        const float shorter = interval - enemiesSpawnTimeDecrement;
        return shorter < enemiesSpawnTimeDecrementUpTo ? enemiesSpawnTimeDecrementUpTo : shorter;
    }
};

}  // namespace qx
