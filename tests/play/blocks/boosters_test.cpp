/*
 * Drops boosters from slot 1 onto the field and checks their effect together with the bookkeeping:
 * stock, tutorial count, experience, sound, log and save. startWith prepares the progress before
 * it starts the level, because the queue offers what is owned at that moment. The boss test calls
 * the strike directly instead of going through the queue.
 */
#include "play/blocks/boosters.hpp"

#include <gmock/gmock.h>

#include "drive/level_hand.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

class Boosters : public testing::Test, protected LevelFixture {
protected:
    /// A level with one closed line, whose first slot offers this booster.
    InAppItems& startWith(std::string_view id) {
        // Clearing the whole stock first leaves the requested booster as the one that slot 1 can
        // offer.
        for (InAppItems& owned : progress().itemsSave) owned.num = 0;
        InAppItems& item = *progress().GetInAppItemById(id);
        // With two in stock, a single payment leaves 1, which differs from both no payment and a
        // double one.
        item.num = 2;
        item.tutorialShowedTimes = 3;
        LevelSetupObject record = plainRecord();
        record.lines[0].opened = false;
        record.enemiesCount = 200;  // So that no star is completed.
        startQuiet(record);
        return item;
    }
};

TEST_F(Boosters, EachDoesItsWorkAndIsPaidForOnce) {
    struct Case {
        std::string_view id;
        int blocksPlaced;
        int starPoints;
    };
    // The line booster lays two blocks in each open line, so 8 with four lines open. The strike
    // lays none.
    const Case cases[]{{booster_id::kLine, 8, 3},
                       {booster_id::kStrongLine, 5, 0},
                       {booster_id::kSuperColor, 1, 3},
                       {booster_id::kSuperTower, 1, 3},
                       {booster_id::kKillAll, 0, 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        const InAppItems& item = startWith(each.id);
        const int firstId = level().field().idCounter();
        ASSERT_TRUE(dropBlock(*this, 1, 2));
        EXPECT_EQ(level().stars().collectedStars, each.starPoints);
        EXPECT_EQ(screens.exp, 30);
        EXPECT_EQ(timesHeard(each.id), 1);
        EXPECT_EQ(item.num, 1);
        EXPECT_EQ(item.tutorialShowedTimes, 10);
        EXPECT_EQ(timesLogged("AddSpecialBlockEffectAdded " + std::string(each.id)), 1);

        // Every placed block takes an id; the results of merges take more.
        wait(0.8);
        EXPECT_GE(level().field().idCounter() - firstId - 1, each.blocksPlaced);
        EXPECT_EQ(level().blocks().blocksArray.empty(), each.blocksPlaced == 0);
        EXPECT_EQ(gridFault(), "");
    }
}

TEST_F(Boosters, TheStrikeTakesAHundredFromEveryMobAndIsSaved) {
    startWith(booster_id::kKillAll);
    const Handle<Enemy> weak = putStillMob(1, 0, 60);
    const Handle<Enemy> even = putStillMob(2, 2, 100);
    // Lives of 60, 100 and 150 lie on both sides of the strike's 100 and exactly on it: the first
    // two mobs die and their handles turn false, the third keeps 50.
    const Enemy& tough = putStillMob(3, 4, 150);
    const auto saveBefore = storage().read("quillexgamesave.save");
    ASSERT_TRUE(dropBlock(*this, 1, 2));
    EXPECT_FALSE(weak || even);
    EXPECT_EQ(tough.life(), 50);
    EXPECT_NE(storage().read("quillexgamesave.save"), saveBefore);
}

TEST_F(Boosters, TheStrikeTakesAQuarterOfTheBossEvenInTheFrameItComes) {
    Level& played = startEntry(setup_id::kBoss1);
    while (!played.boss().onField()) played.spawner().spawnMob();
    const Boss& boss = *played.boss().onField();
    // No step is run between boss and strikes. Two quarters of the full life leave half; quarters
    // of what remains would leave 0.75 * 0.75 = 0.5625.
    FireUltimateBullet(played);
    FireUltimateBullet(played);
    EXPECT_FLOAT_EQ(boss.life, boss.maxLife() / 2);
}

}  // namespace
}  // namespace qx
