/*
 * Plays the boss fight on a whole level: the countdown, the walk, bites, both endings, hits and
 * tower shots. A record whose single enemy is the boss starts the level, then a hand-made path
 * replaces the one in the fight and the spawner runs until the boss is on the field. From there
 * the tests move simulated time on and name places by their index in the path, so the grid, the
 * boss's bones and its step counter can be compared with the same numbers. The path has to be
 * swapped before the boss is spawned, since the boss walks whatever path the fight holds.
 */
#include <gmock/gmock.h>

#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/combat/hits.hpp"
#include "play/field/bg_tile.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

class BossLevel : public testing::Test, protected LevelFixture {
protected:
    // The countdown is the number of spawner calls that pass before the boss comes, so the default
    // of 1 brings it almost at once. An id such as "nobody" in deathMobs makes a boss that leaves
    // no mobs behind.
    static LevelSetupObject bossRecord(int countdown = 1, const char* deathMobs = "basicEnemy3") {
        LevelSetupObject record = plainRecord();
        record.type = level_type::kBoss;
        record.enemiesCount = 1;
        record._blocks = {{"red", "blue", "green"}};
        record._enemies = {{.id = "boss",
                            .startingFromTurn = countdown,
                            .maxHp = 200,
                            .bossPathLength = 30,
                            .bossDeathMobs = deathMobs}};
        return record;
    }

    /// The boss has just come. Its path goes down column 1 to row 2, right to column 3, and down from there.
    Boss& startFight(const LevelSetupObject& record = bossRecord()) {
        startQuiet(record);
        // Each number is how many cells the path takes in that row. The 3 in row 2 gives elements
        // 3, 4 and 5 in columns 1, 2 and 3. With element 0 above the field the indices run from 0
        // to 13, and the tests below count on them.
        fight().bossPathArray = traceBossPath(5, 1, {1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1});
        while (!fight().onField()) level().spawner().spawnMob();
        step();
        return *fight().onField();
    }

    BossFight& fight() const { return level().boss(); }
    // The boss must be on the field already, as the condition dereferences it. A failed ASSERT in
    // a helper returns from the helper alone, so the calling test carries on after a timeout.
    void walkTo(int element) {
        ASSERT_TRUE(waitUntil([&] { return fight().onField()->currentStep == element; }, 60));
    }
    /// The elements of the path whose cells the boss holds.
    std::vector<int> covered() const {
        std::vector<int> elements;
        const BossPath& path = fight().bossPathArray;
        // Element 0 lies on row -1, outside the grid, so the search begins at 1.
        for (std::size_t i = 1; i < path.size(); ++i)
            if (level().field().at(path[i].y, path[i].x).stat == CellStat::Boss)
                elements.push_back(static_cast<int>(i));
        return elements;
    }
};

TEST_F(BossLevel, TheCountdownShowsItsLastTwentyTicksAndThenTheBossComes) {
    MobSpawner& spawner = startQuiet(bossRecord(22)).spawner();
    // The spawner is called by hand and no frame runs in between, so whatever is added to this 100
    // comes from the 22 calls alone.
    spawner.nextSpawnTime = 100;
    std::string shown;
    for (int tick = 0; tick < 22; ++tick) {
        spawner.spawnMob();
        const auto& bar = fight().bossHpBarInst;
        // A dash stands for a tick on which the bar does not exist yet. With 22 ticks to go the
        // first two give dashes, and the third creates the bar at 20.
        shown += (bar ? bar->countText->get<Label>()->text() : "-") + " ";
    }
    EXPECT_EQ(shown, "- - 20 19 18 17 16 15 14 13 12 11 10 09 08 07 06 05 04 03 02 01 ");
    // The 22 ticks add 11 intervals together, which is half an interval a tick on average.
    EXPECT_NEAR(spawner.nextSpawnTime, 100 + 11 * spawner.fixedNextSpawnTime, 0.01f);
    EXPECT_FALSE(fight().onField());

    spawner.spawnMob();
    ASSERT_TRUE(fight().onField());
    EXPECT_EQ(fight().onField()->life, 200);
    EXPECT_EQ(spawner.enemiesCount, 0);
}

TEST_F(BossLevel, ThePathsArrowsPointTheWayAndItsMarksStay) {
    startQuiet(bossRecord());
    wait(2);
    const BossPath& path = fight().bossPathArray;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const BgTile& tile = level().tiles().tileAt(path[i].y, path[i].x);
        // A step to the right gives 90 degrees, one to the left -90, and one down leaves the arrow
        // at 0.
        EXPECT_EQ(tile.danger->transform().localRotation, static_cast<float>(90 * (path[i].x - path[i - 1].x)));
        EXPECT_EQ(tile.boss->color.a, 0.5f);
    }
    fight().ShowBossPath();
    wait(0.4);
    EXPECT_EQ(level().tiles().tileAt(path[0].y, path[0].x).danger->color.a, 1);
}

TEST_F(BossLevel, ItWalksACellEveryTwoPhasesAndItsBodyFollowsRoundTheCorners) {
    const Boss& boss = startFight();
    ASSERT_GE(boss.bossLength, 6);
    wait(1.3);
    // The first cell is taken about 1.2 s after the start, so 1.3 s is just past it and well short
    // of the second.
    EXPECT_THAT(covered(), ElementsAre(1));
    walkTo(7);
    EXPECT_NEAR(boss.tik, 0, 0.001f);
    std::vector<int> body;
    // The body is the last bossLength elements up to 7, cut off at element 1. A length of 6 gives
    // 2 to 7, while a length of 10 gives 1 to 7.
    for (int step = std::max(8 - boss.bossLength, 1); step <= 7; ++step) body.push_back(step);
    EXPECT_THAT(covered(), testing::ElementsAreArray(body));

    // The pause stops the walk, yet the bones go on settling, so after 3 s they can be compared
    // with exact path positions.
    level().gamePaused = true;
    wait(3);
    const auto& bones = boss.bonesPositions.bones;
    for (int segment = 0; segment < 6; ++segment) {
        // Each segment spans two bones. Segment 0 is the head on element 7, and segment 5, at bone
        // 10, is on element 2, which is why the boss needs a length of at least 6.
        const Vec2 bone = bones[static_cast<std::size_t>(2 * segment)]->transform.position();
        EXPECT_NEAR(distance(bone, fight().pathPosition(7 - segment)), 0, 0.05f) << segment;
    }
    // Bone 4 is about to turn from right to down, and bone 8 from down to right.
    const auto& legs = boss.bonesPositions.bonesLegs;
    // Bone n has its legs at index n - 1. Bone 4 stands on element 5 and bone 8 on element 3, the
    // two corners, and opposite turns fold opposite sides. Bone 6 is on the straight between them
    // and keeps its legs.
    EXPECT_EQ(legs[3].leftLegs.at(0)->transform.localScale.x, 0);
    EXPECT_EQ(legs[3].rightLegs.at(0)->transform.localScale.x, 1);
    EXPECT_EQ(legs[7].rightLegs.at(0)->transform.localScale.x, 0);
    EXPECT_EQ(legs[5].leftLegs.at(0)->transform.localScale.x, 1);
}

TEST_F(BossLevel, ItBitesThroughABlockAndTramplesAMob) {
    const Boss& boss = startFight();
    // Row 0 of column 1 is element 1 and row 1 is element 2, so the block is met first and the mob
    // after it.
    const Handle<Block> block = put(0, 1, "strong_red");
    const Handle<Enemy> mob = putStillMob(1, 1);
    for (const float life : {20.f, 15.f, 10.f, 5.f}) {
        wait(1.22);
        EXPECT_EQ(block->life(), life);
        EXPECT_THAT(covered(), ElementsAre());
    }
    // Each bite takes 5, so the fifth finishes the block, and the boss enters the freed cell in
    // that same phase.
    wait(1.22);
    EXPECT_FALSE(block);
    EXPECT_THAT(covered(), ElementsAre(1));
    // The cell is marked as the boss's before the step is counted, so the two differ for a while.
    EXPECT_EQ(boss.currentStep, 0);

    walkTo(2);
    EXPECT_FALSE(mob);
    EXPECT_EQ(timesLogged("mob no field"), 0) << "it must go with its cell, not a frame later";
    EXPECT_EQ(gridFault(), "");
}

TEST_F(BossLevel, TheEndOfThePathLosesTheLevelAndAContinueBringsANewBoss) {
    const Handle<Boss> boss = startFight();
    walkTo(13);
    // The last element is not the end yet: the boss spends one more phase there, and the loss
    // falls between 1.1 and 1.3 s.
    wait(1.1);
    EXPECT_FALSE(level().gameEnded);
    wait(0.2);
    EXPECT_THAT(screens.overlays, ElementsAre(LevelOverlay::LoseBg));
    EXPECT_THAT(covered(), ElementsAre());
    wait(1.5);
    EXPECT_THAT(screens.overlays, ElementsAre(LevelOverlay::LoseBg, LevelOverlay::Lose));
    EXPECT_FALSE(boss);

    level().ContinuePlay();
    ASSERT_TRUE(waitUntil([&] { return fight().onField() != nullptr; }));
    EXPECT_EQ(fight().onField()->life, 200);
    EXPECT_EQ(fight().onField()->currentStep, 0);
}

TEST_F(BossLevel, ItDiesOnceIntoAMobForEachOfItsCells) {
    for (const auto& [deathMobs, count] : {std::pair("basicEnemy3", 4u), std::pair("nobody", 0u)}) {
        const Handle<Boss> boss = startFight(bossRecord(1, deathMobs));
        walkTo(4);
        hitBossWithBullet(level(), {"red", 250}, 0);
        // Either bullet alone exceeds the 200 life. The second one reaches a boss that is already
        // dying and must not start another death.
        hitBossWithBullet(level(), {"red", 250}, 1);
        step();
        EXPECT_EQ(timesLogged("BOSS DEAD"), 1);
        EXPECT_FALSE(boss);
        // At element 4 the body covers elements 1 to 4, hence four mobs.
        EXPECT_EQ(level().mobs().mobsArray.size(), count);
        EXPECT_THAT(covered(), ElementsAre());
        EXPECT_EQ(gridFault(), "");

        // A due spawner looks at whether the level is over. Four mobs keep it going; with none
        // left it ends.
        level().spawner().nextSpawnTime = 0;
        step();
        EXPECT_EQ(level().gameEnded, count == 0);
    }
}

TEST_F(BossLevel, AHitFlashesItsOwnSegmentAndTheBarKeepsItEvenWhileFilling) {
    const Boss& boss = startFight();
    hitBossWithBullet(level(), {"red", 50}, 2);
    step();
    for (std::size_t i = 0; i < boss.bodyParts.size(); ++i)
        EXPECT_EQ(boss.bodyParts[i]->find<SpriteRenderer>()->_Tint.a > 0, i == 3 || i == 4) << i;
    wait(1.1);
    // 150 of 200 life is 0.75. The hit lands right after the arrival, so the filling must end at
    // this value and not at 1.
    EXPECT_EQ(fight().bossHpBarInst->hpBar->transform.localScale.x, 0.75f);
}

TEST_F(BossLevel, ATowerThatHasShotAMobHasABulletLeftForTheBoss) {
    for (const auto& [request, wound] : {std::pair("tower1_blue", 1.f), {"tower1_red", 1.f}, {"tower1_green", 4.f}}) {
        const Boss& boss = startFight();
        walkTo(3);
        const Enemy& mob = putStillMob(3, 0);
        Block& tower = put(1, 0, request);
        tower.fireRadius = 3;
        tower.fireDamage = 1;
        tower.tik = tower.fireRate = 0.8f;
        wait(0.85);
        EXPECT_EQ(mob.life(), 9) << request;
        // Blue and red strike one segment for 1. Green strikes each segment in range, which makes
        // 4 here.
        EXPECT_EQ(boss.life, 200 - wound) << request;
    }
}

}  // namespace
}  // namespace qx
