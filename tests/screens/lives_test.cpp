#include "core/progress/level_table.hpp"
#include "platform/ui/label.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

constexpr const char* kLifePlate = "ChangeStatButDontCloseCurrent:restoreLife";

TEST(Lives, OneTickOfTheTimer) {
    struct Case {
        int life, savedLife, timer;
        int lifeAfter, timerAfter;
        const char* label;
        const char* count;  ///< Null while hidden.
    };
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
    GameOnCover app;
    const Ui& ui = app.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.life) + " lives, timer " + std::to_string(c.timer));
        progress().life = c.life;
        progress().savedLife = c.savedLife;
        progress().lifeTimer = c.timer;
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
    progress().life = 2;
    app.openMap();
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

TEST(Lives, PlusOneAndPlayStartsTheLevelPickedOrElseWhereTheMapOpened) {
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "picked on the map" : "nothing picked in this run");
        GameOnCover app;
        for (const int won : {0, 1, 2, 4, 3}) recordWin(progress().levelsArraySave, won, 3);
        progress().life = 3;
        SaveSystem::SaveGame();
        app.relaunch();
        app.awaitCover();
        app.openMap();
        if (picked) {
            app.press("TaskOnClick:4");
            app.press("ChangeStatBack");
        }
        app.press(kLifePlate);
        app.press("DoRestoreAds");
        app.watchAdvert();
        ASSERT_EQ(app.ui().stat, "level");
        EXPECT_EQ(game().currentLevelNo, picked ? 4 : 5);
        EXPECT_EQ(progress().life, 3);
    }
}

}  // namespace
}  // namespace qx
