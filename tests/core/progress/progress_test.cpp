/*
 * Checks the rules of progress that need no running game: the level table and its numbering, what
 * a win unlocks, the boss reward, the experience levels and the refill of lives. The unlocking
 * tests share openedByWin, which changes the table it is given, so the order of wins within a test
 * matters. The refill cases set up a saved state and compare it with the state after an absence.
 */
#include "core/progress/progress.hpp"

#include <set>

#include <gmock/gmock.h>

#include "core/progress/boss_reward.hpp"
#include "core/progress/experience.hpp"
#include "core/progress/level_table.hpp"
#include "core/progress/lives_refill.hpp"
#include "leveldata/levels_setup.hpp"
#include "platform/base/random.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

// Records a win with one star and returns the entries that were locked until then. The filter is
// needed because recordWin also reports the played level itself.
std::vector<int> openedByWin(std::vector<LevelStat>& table, int index) {
    std::vector<int> opened;
    for (const WhatToUnlock& change : recordWin(table, index, 1))
        if (change.wasLocked) opened.push_back(change.no);
    return opened;
}

TEST(LevelTable, EveryEntryNamesItsOwnRecordOfItsType) {
    const LevelsSetup catalogue;
    // A set of addresses, so two entries that share a record would leave fewer than 205.
    std::set<const LevelSetupObject*> records;
    for (const LevelStat& entry : newLevelTable()) {
        const LevelSetupObject* record = catalogue.GetLevelSetupObjectById(entry.levelSetupId);
        ASSERT_TRUE(record) << entry.levelSetupId;
        EXPECT_EQ(record->type, entry.type);
        records.insert(record);
    }
    EXPECT_EQ(records.size(), 205u);
}

TEST(LevelTable, BossesAreLeftOutOfTheNumbering) {
    const Progress progress;
    // A boss repeats the number before it: index 2 is level 3, the boss at index 3 also gives 3,
    // and index 4 goes on with 4. With 40 bosses among 205 entries the last number is 165. An
    // index outside the table gives 0.
    for (const auto& [index, number] : {std::pair{0, 1}, {2, 3}, {3, 3}, {4, 4}, {204, 165}, {205, 0}, {-1, 0}})
        EXPECT_EQ(progress.returnLevelOrderNumber(index), number) << index;
}

TEST(Unlocking, TheFirstBossBarsTheWayAndLaterOnesAreSideBranches) {
    std::vector<LevelStat> table = newLevelTable();
    EXPECT_THAT(openedByWin(table, 2), ElementsAre(4));
    // Level 4 opens the boss at index 3, and only beating that boss opens level 5. The boss at
    // index 8 opens together with level 9 instead, so winning it opens nothing more.
    EXPECT_THAT(openedByWin(table, 4), ElementsAre(3));
    EXPECT_THAT(openedByWin(table, 3), ElementsAre(5));
    EXPECT_THAT(openedByWin(table, 7), ElementsAre(9, 8));
    EXPECT_THAT(openedByWin(table, 7), ElementsAre());
    EXPECT_THAT(openedByWin(table, 8), ElementsAre());
    EXPECT_THAT(openedByWin(table, 204), ElementsAre());
}

TEST(Unlocking, WinningWhatIsOpenReachesEveryLevel) {
    std::vector<LevelStat> table = newLevelTable();
    std::vector<int> open{0};
    // The list grows while it is walked, so it is read by index: push_back may move the elements
    // and invalidate an iterator. An entry counts as opened only once, so equal sizes mean that
    // every level was reached.
    for (std::size_t next = 0; next < open.size(); ++next)
        for (const int index : openedByWin(table, open[next])) open.push_back(index);
    EXPECT_EQ(open.size(), table.size());
}

TEST(Unlocking, TheBestStarsStayAndTheMapIsToldTheOldOnes) {
    std::vector<LevelStat> table = newLevelTable();
    recordWin(table, 6, 3);
    // The first change describes the played level. A second win with 0 stars leaves the 3 already
    // earned and reports them in wasStars.
    const WhatToUnlock played = recordWin(table, 6, 0).at(0);
    EXPECT_TRUE(table[6].completed);
    EXPECT_EQ(table[6].stars, 3);
    EXPECT_EQ(std::tie(played.no, played.stars, played.wasStars, played.wasLocked, played.type),
              std::tuple(6, true, 3, false, "bowling"));
}

TEST(BossReward, IsThreeDifferentBoostersAndAboutOneInFiveIsDouble) {
    Random random(5);
    int doubles = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        std::set<std::string> ids;
        for (const InAppItems& item : drawBossReward(random)) {
            ASSERT_THAT(item.num, testing::AnyOf(1, 2));
            ids.insert(item.id);
            doubles += item.num - 1;
        }
        ASSERT_EQ(ids.size(), 3u);
    }
    // 2000 draws of three items make 6000, and each double adds one, so the share must lie between
    // 0.17 and 0.21.
    EXPECT_NEAR(doubles / 6000.0, 0.19, 0.02);
}

TEST(Experience, EachLevelBeginsExactlyAtItsStart) {
    for (int level = 1; level <= 60; ++level) {
        const int start = experienceLevelStart(level);
        EXPECT_EQ(experienceLevel(start), level);
        // The last point of a level still belongs to it, which catches a start or a span that is
        // off by one.
        EXPECT_EQ(experienceLevel(start + experienceLevelSpan(level) - 1), level);
    }
}

TEST(LivesRefill, ComesOutAsIfTheTimerHadKeptRunning) {
    constexpr double kNow = 3.9e9;
    // A life takes 900 seconds and five are the most. After 1010 seconds with 650 left, one life
    // is gained and 360 seconds count towards the next, leaving 540. With 1799.5 seconds gone, the
    // half second left is cut to 0. The century exceeds what a 32-bit int can hold.
    const struct {
        const char* what;
        int life, timer;
        double savedTime;
        int lifeAfter, timerAfter;
    } cases[] = {
        {"a short absence", 2, 500, kNow - 10, 2, 490},
        {"one life and a part", 2, 650, kNow - 1010, 3, 540},
        {"whole periods", 1, 900, kNow - 1800, 3, 900},
        {"half a second short", 3, 900, kNow - 1799.5, 4, 0},
        {"just enough to fill", 4, 100, kNow - 100, 5, 900},
        {"a century", 0, 1, 1, 5, 900},
        {"already full", 5, 123, kNow - 5000, 5, 123},
        {"the clock set back", 2, 500, kNow + 5000, 2, 500},
        {"the clock set back by less than was counted", 3, 499, kNow + 100, 3, 499},
        {"no time known", 2, 500, 0, 2, 500},
    };
    for (const auto& row : cases) {
        Progress progress;
        progress.life = row.life;
        progress.lifeTimer = row.timer;
        progress.savedTime = row.savedTime;
        refillLives(progress, kNow);
        // The saved time moves to the present in every case, even where no life is gained, so the
        // same absence cannot be counted again.
        EXPECT_EQ(std::tie(progress.life, progress.lifeTimer, progress.savedTime),
                  std::tuple(row.lifeAfter, row.timerAfter, kNow))
            << row.what;
    }
}

}  // namespace
}  // namespace qx
