/*
 * Checks how mobs enter a level: which kind comes on which tick, how long the spawner waits after
 * it, and what holds it back. The tests call the spawner directly, or set nextSpawnTime to the
 * present clock and let the fixture's frames do the spawning. In both cases globalTurn, the mob
 * list and the field's cells show what happened. The last tests turn to mobs already in play, to
 * their removal and their entry walk.
 */
#include <gmock/gmock.h>

#include "play/level_fixture.hpp"
#include "play/mobs/spawn_pace.hpp"

namespace qx {
namespace {

// Tick 8 is a multiple of four, so 3 becomes 2.9, while tick 9 leaves 3 as it is. From 1.05 a full
// cut of 0.1 would give 0.95, so the floor of 1 takes over.
TEST(SpawnPace, TheIntervalShrinksOnEveryFourthTurnDownToItsFloor) {
    EXPECT_FLOAT_EQ(SpawnPace{}.intervalAfterSpawn(3, 8), 2.9f);
    EXPECT_FLOAT_EQ(SpawnPace{}.intervalAfterSpawn(3, 9), 3);
    EXPECT_FLOAT_EQ(SpawnPace{}.intervalAfterSpawn(1.05f, 0), 1);

    // A rate of zero must not end up as a divisor. Turn 0 still shortens the interval, but turn 4
    // no longer does.
    const SpawnPace rateless{.enemiesSpawnTimeDecrementRate = 0};
    EXPECT_FLOAT_EQ(rateless.intervalAfterSpawn(3, 0), 2.9f);
    EXPECT_FLOAT_EQ(rateless.intervalAfterSpawn(3, 4), 3);
}

class Spawning : public testing::Test, protected LevelFixture {};

TEST_F(Spawning, TheWindowsChooseTheKindItsLifeAndTheWaitAfterIt) {
    LevelSetupObject record = plainRecord();
    record._enemies = {{.id = "basicEnemy1", .toTurn = 0, .maxHp = 18, .customRespTime = 0.5f},
                       {.id = "basicEnemy5", .startingFromTurn = 1, .toTurn = 1}};
    MobSpawner& spawner = startQuiet(record).spawner();
    const auto& mobs = level().mobs().mobsArray;
    const float interval = spawner.fixedNextSpawnTime;
    spawner.nextSpawnTime = 100;
    level().clock.turn = 0;

    // The first window ends with tick 0 and has its own wait, so 100 becomes 100.5 and the level's
    // interval stays untouched.
    spawner.spawnMob();
    EXPECT_EQ(mobs.at(0)->life(), 18);
    EXPECT_EQ(spawner.nextSpawnTime, 100.5f);
    EXPECT_EQ(spawner.fixedNextSpawnTime, interval);

    // This window gives no wait of its own, so the interval is added as it was before the spawn
    // and only then shortened.
    spawner.spawnMob();
    EXPECT_TRUE(mobs.at(1)->isBomb());
    EXPECT_FLOAT_EQ(spawner.nextSpawnTime, 100.5f + interval);
    EXPECT_LT(spawner.fixedNextSpawnTime, interval);

    spawner.spawnMob();
    EXPECT_EQ(mobs.size(), 2u) << "no window holds tick 2";
    EXPECT_EQ(spawner.enemiesCount, 22);
    EXPECT_EQ(gridFault(), "");
}

TEST_F(Spawning, ABlockedEntryHoldsTheTickAndTheLinesThatOpenAfterIt) {
    LevelSetupObject record = plainRecord();
    record.lines = {{false, 3}, {false, 3}, {true, 3}, {false, 3}, {false, 3}};
    record.openLinesOnTurn = {{1, 0, 4}, {1, 4, 2}};
    MobSpawner& spawner = startQuiet(record).spawner();
    Enemy& inTheWay = putStillMob(0, 2);
    spawner.nextSpawnTime = level().clock.tik;
    level().clock.turnTime = 100;
    wait(1);
    EXPECT_EQ(spawner.globalTurn, 0);
    EXPECT_FALSE(level().field().line(0).opened);

    level().mobs().removeMob(&inTheWay, 0);
    step();
    EXPECT_EQ(spawner.globalTurn, 1);
    EXPECT_TRUE(level().field().at(0, 2).holdsMob());
    EXPECT_TRUE(level().field().line(0).opened);
    EXPECT_EQ(level().field().line(4).stopAt, 2);
    EXPECT_EQ(level().clock.turnTime, 108);
}

TEST_F(Spawning, MobsHeldBackByAFullTopRowComeOneAtATimeAtTheLevelsPace) {
    MobSpawner& spawner = startQuiet().spawner();
    std::vector<Enemy*> inTheWay;
    for (int column = 0; column < level().field().fieldNoLenX(); ++column) inTheWay.push_back(&putStillMob(0, column));
    const float interval = spawner.fixedNextSpawnTime;
    spawner.nextSpawnTime = level().clock.tik;
    level().clock.turnTime = 1000;
    // Four whole intervals go by with no way in. They must not pile up as four mobs that are due
    // together.
    wait(4 * interval);
    EXPECT_EQ(spawner.globalTurn, 0);

    for (Enemy* mob : inTheWay) level().mobs().removeMob(mob, 0);
    step();
    EXPECT_EQ(spawner.globalTurn, 1) << "the held mob comes as soon as there is room";
    wait(interval - 0.1);
    EXPECT_EQ(spawner.globalTurn, 1) << "and the next one a whole interval after it";
    wait(0.2);
    EXPECT_EQ(spawner.globalTurn, 2);
}

TEST_F(Spawning, AMobThatIsRemovedTwiceCountsOnce) {
    startQuiet();
    Enemy& mob = putStillMob(4, 2);
    // All three calls come before another frame runs, so the later ones meet a mob whose removal
    // has already been asked for.
    level().mobs().removeMob(&mob, 0.5f);
    level().mobs().removeMob(&mob, 0);
    level().mobs().removeMob(&mob, 0);
    wait(1);
    EXPECT_EQ(level().mobs().enemiesKilled, 1);
}

TEST(HurriedMob, IsNotDraggedBackByTheWalkThatBroughtItIn) {
    LevelFixture game;
    Level& level = game.startQuiet();
    level.tutorial().tutorialPhase = 4;
    level.spawner().spawnMob();
    Enemy& mob = *level.mobs().mobsArray.front();
    // With so short a move time the mob sets off again soon after it enters. If the entry walk
    // still had a hold on it, the mob would jump back up, which shows as a rise of 0.1 or more
    // within one frame.
    mob.moveTime = 0.1f;
    mob.moveTimeRandom = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float height = mob.transform().position().y;
        game.step();
        ASSERT_LT(mob.transform().position().y, height + 0.1f) << "frame " << frame;
    }
}

}  // namespace
}  // namespace qx
