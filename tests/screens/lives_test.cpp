/*
 * Checks how lives are refilled by the timer, bought with gold or an advert, and spent on a level.
 * The tests write lives, gold and timer straight into the saved progress, then work the interface
 * and compare both the progress and what the windows show. The progress is shared state reached
 * through a global accessor, so a test sets its values after creating the game that it runs in.
 * The table-driven tests for buying lives start a fresh game for each row, while the timer table
 * runs in a single one.
 */
#include <vector>

#include "core/progress/level_table.hpp"
#include "platform/ui/label.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

constexpr const char* kLifePlate = "ChangeStatButDontCloseCurrent:restoreLife";

TEST(Lives, OneTickOfTheTimer) {
    struct Case {
        // Written into the progress before the tick. Lives and saved lives are shown as one sum: 2
        // and 1 give the count "3", and 4 and 1 already read "Full" and hold the timer at 300.
        int life, savedLife, timer;
        int lifeAfter, timerAfter;
        const char* label;
        const char* count;  ///< Null while hidden.
    };
    // With 4 lives and the timer at 1, the tick brings the fifth life and sets the timer back to
    // 900. Below a minute the label has two digits for the minutes, as 46 becomes 45 and reads
    // "00:45"; from a minute on it has no leading zero, as 61 becomes 60 and reads "1:00".
    const Case cases[]{
        {5, 0, 300, 5, 300, "Full", nullptr},
        {4, 1, 300, 4, 300, "Full", nullptr},
        {4, 0, 1, 5, 900, "Full", nullptr},
        {0, 0, 6, 0, 5, "00:05", "0"},
        {2, 1, 46, 2, 45, "00:45", "3"},
        {1, 0, 61, 1, 60, "1:00", "1"},
        {1, 0, 600, 1, 599, "9:59", "1"},
        {3, 0, 900, 3, 899, "14:59", "3"},
        // A refill leaves the labels of the case before until the next tick.
        {3, 0, 1, 4, 900, "14:59", "3"},
    };
    // One game serves all rows, so labels carry over from one to the next. The order of the last
    // two rows matters: the final one expects the "14:59" and "3" that its predecessor left.
    GameOnCover app;
    const Ui& ui = app.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.life) + " lives, timer " + std::to_string(c.timer));
        progress().life = c.life;
        progress().savedLife = c.savedLife;
        progress().lifeTimer = c.timer;
        // Called directly, so that exactly one tick happens without any waiting.
        app.ui().ProcessTime();
        EXPECT_EQ(progress().life, c.lifeAfter);
        EXPECT_EQ(progress().lifeTimer, c.timerAfter);
        EXPECT_EQ(ui.life->find<Label>()->text(), c.label);
        ASSERT_EQ(ui.life_num->activeSelf(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(ui.life_num->find<Label>()->text(), c.count);
        }
    }
}

TEST(Lives, TheTimerStandsStillOnlyWhileALevelIsPaused) {
    GameOnCover app;
    // Below the full five, since a full count stops the timer and the map would then show no
    // difference either.
    progress().life = 2;
    app.openMap();
    // Returns how far the timer fell during three seconds of pause. The result holds as long as no
    // refill falls into that time, which would put the timer back up to 900.
    const auto countedWhilePaused = [&] {
        app.press("pause:true");
        const int before = progress().lifeTimer;
        app.wait(3);
        const int counted = before - progress().lifeTimer;
        app.press("OnCloseClick");
        return counted;
    };
    EXPECT_EQ(countedWhilePaused(), 3);
    app.startLevel(kPlainLevel);
    EXPECT_EQ(countedWhilePaused(), 0);
}

TEST(Lives, TheGoldOfferChargesOnlyForMissingLivesAndClosesItsWindow) {
    struct Case {
        int life, gold;
        int lifeAfter, goldAfter;
        const char* tmpStat;
    };
    // The price is met exactly or missed by one: 350 gold leaves 0 and five lives, 349 buys
    // nothing and leads to "noMoney". With five lives already there, neither 400 nor 0 gold makes
    // a difference, and nothing is charged.
    for (const Case& c : {Case{1, 350, 5, 0, "levelSelect"}, Case{1, 349, 1, 349, "noMoney"},
                          Case{5, 400, 5, 400, "levelSelect"}, Case{5, 0, 5, 0, "levelSelect"}}) {
        SCOPED_TRACE(std::to_string(c.life) + " lives, gold " + std::to_string(c.gold));
        GameOnCover app;
        progress().life = c.life;
        progress().gold = c.gold;
        app.openMap();
        app.press(kLifePlate);
        EXPECT_TRUE(app.shows("350"));
        app.press("DoRestoreCoins");
        EXPECT_EQ(progress().life, c.lifeAfter);
        EXPECT_EQ(progress().gold, c.goldAfter);
        EXPECT_EQ(app.ui().tmpStat, c.tmpStat);
        EXPECT_FALSE(app.ui().restoreLifeWindow->activeSelf());
    }
}

TEST(Lives, WithoutAdvertsNoWindowOffersOne) {
    GameOnCover app;
    // Switched off before any window opens. The three offers that follow, for lives, for gold and
    // after a loss, must then list no advert button, which is why the full set of buttons is
    // compared and not just the absence of one.
    game().adsManager->adsEnabled = false;
    app.openMap();
    app.press(kLifePlate);
    EXPECT_THAT(app.buttons(), testing::UnorderedElementsAre("DoRestoreCoins", "ChangeStatBack"));
    app.press("ChangeStatBack");
    app.press("ChangeStatButDontCloseCurrent:noMoney");
    EXPECT_THAT(app.buttons(), testing::UnorderedElementsAre("ShowShop", "ChangeStatBack"));
    app.startLevel(kPlainLevel).lose(0);
    app.wait(1);
    EXPECT_THAT(app.buttons(), testing::ElementsAre("ChangeStatLevelSelectAndShowAds"));
}

TEST(Lives, PlusOneAndPlayGoesWhereTheLevelsButtonLeadsUnlessAPlayAskedForTheLife) {
    struct Case {
        const char* name;
        int won;  ///< Entries won from the first on.
        // Pressed in order on the map until the window that offers a life is open. Whether the row
        // ends with the life plate or with an attempt to play is what decides where the advert
        // leads.
        std::vector<const char*> presses;
        const char* stat;
        int levelNo;
        int lifeAfter;
    };
    // The advert raises the lives from 0 to 1. Rows that end at the slot machine keep that life,
    // while rows that go on into the level spend it at once and end at 0. A level that was picked
    // and put back is still the one remembered, so the second row ends at 4 rather than at the
    // newest, 5.
    const Case cases[]{
        {"nothing picked, the newest level has a slot machine", 5, {kLifePlate}, "levelSelect_spin", 5, 1},
        {"picked and put back", 5, {"TaskOnClick:4", "ChangeStatBack", kLifePlate}, "levelSelect_spin", 4, 1},
        {"nothing picked, the newest level has none", 1, {kLifePlate}, "level", 1, 0},
        {"asked for by the slot machine's play", 5, {"TaskOnClick:5", "ClickSpinContinue"}, "level", 5, 0},
        {"asked for by a level without a slot machine", 5, {"TaskOnClick:2"}, "level", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnCover app;
        for (int entry = 0; entry < c.won; ++entry) recordWin(progress().levelsArraySave, entry, 3);
        progress().life = 0;
        progress().savedRewardTime = app.options.now;
        // Saved ahead of the relaunch, so that the next run can start from these wins and the
        // missing life.
        SaveSystem::SaveGame();
        app.relaunch();
        app.awaitCover();
        app.openMap();
        for (const char* button : c.presses) app.press(button);
        app.press("DoRestoreAds");
        app.watchAdvert();
        EXPECT_EQ(app.ui().stat, c.stat);
        EXPECT_EQ(game().currentLevelNo, c.levelNo);
        EXPECT_EQ(progress().life, c.lifeAfter);
        EXPECT_FALSE(app.ui().restoreLifeWindow->activeSelf());
        // The conversion to a string makes this compare the text; two plain character pointers
        // would be compared by address.
        if (c.stat == std::string("levelSelect_spin")) {
            EXPECT_EQ(progress().levelsArraySave[c.levelNo].freeSpins, 1) << "the free spin is still there";
            EXPECT_TRUE(app.canTap("DoSpin"));
        }
    }
}

}  // namespace
}  // namespace qx
