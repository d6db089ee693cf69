/*
 * Drives the switching between screens and overlays and checks the two state names that the
 * interface keeps, along with the windows really open. The base screen is held in stat, while
 * tmpStat follows the latest request and so can name an overlay on top. Most tests change the
 * state directly through the interface object, and one sends raw touches. At the end, the rules
 * for the daily reward and for tracked events are checked as plain functions, without a running
 * game.
 */
#include "meta/daily_reward_rule.hpp"
#include "screens/first_steps.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

TEST(Navigation, BackClosesTheOverlayOrStepsBackFromTheBaseScreen) {
    struct Case {
        std::string base;
        std::string overlay;
        // A pointer to a member, so that a row can name the window that going back must close, and
        // the loop can look it up in the game of that row.
        Handle<Object> UiParts::*closes;
        std::string stat;
        std::string tmpStat;
    };
    // Over a level, an overlay such as the shop gives the level back, but the win and lose screens
    // lead to the map, as there is no play to return to. The "spin" row is the one where the two
    // state names differ afterwards.
    const Case cases[]{
        {"levelSelect", "", &UiParts::levelSelectWindow1, "mainMenu", "mainMenu"},
        {"levelSelect", "shop", &UiParts::shopWindow, "levelSelect", "levelSelect"},
        {"levelSelect", "noMoney", &UiParts::nomoneyWindow, "levelSelect", "levelSelect"},
        {"levelSelect", "restoreLife", &UiParts::restoreLifeWindow, "levelSelect", "levelSelect"},
        {"levelSelect", "restoreLifeToPlay", &UiParts::restoreLifeWindow, "levelSelect", "levelSelect"},
        {"levelSelect", "spin", &UiParts::spinWindow, "levelSelect", "spin"},
        {"levelUp", "", &UiParts::levelUpWindow, "levelSelect", "levelSelect"},
        {"level", "", &UiParts::ingameUiWindow, "levelSelect", "levelSelect"},
        {"level", "shop", &UiParts::menuUiWindow, "level", "level"},
        {"level", "win", &UiParts::winWindow, "levelSelect", "levelSelect"},
        {"level", "loseBg", &UiParts::losebg, "levelSelect", "levelSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + " " + c.overlay);
        GameOnCover app;
        Ui& ui = app.ui();
        app.openMap();
        // Picked in advance, because the rows based on "level" enter it by a change of state and
        // not by a button of the map.
        game().pickLevel(kPlainLevel);
        ui.ChangeStat(c.base);
        if (!c.overlay.empty()) ui.ChangeStat(c.overlay, false);
        app.wait(3);
        // Without this check a window that never opened would pass the test for being closed.
        ASSERT_TRUE((ui.*c.closes)->activeSelf());

        ui.ChangeStatBack();
        app.step();
        EXPECT_FALSE((ui.*c.closes)->activeSelf());
        EXPECT_EQ(ui.stat, c.stat);
        EXPECT_EQ(ui.tmpStat, c.tmpStat);
        // Leaving for the map has to remove the level too, while closing an overlay over a running
        // level must keep it.
        EXPECT_EQ(currentLevel() != nullptr, c.stat == "level");
        EXPECT_FALSE(app.hasQuit);
    }
}

TEST(Navigation, AReleaseActsInItsOwnStepAlsoAfterTheGameWentAwayUnderAFinger) {
    // The cover's close button quits; its start button opens the map.
    for (const bool wentAway : {false, true}) {
        for (const std::string button : {"ChangeStatBack", "ClickStart"}) {
            SCOPED_TRACE(button + (wentAway ? " after going away" : ""));
            GameOnCover app;
            if (wentAway) {
                // This finger goes down and is never reported as lifted, because the game goes
                // away first. The leftover touch must not keep the next one from working.
                app.touch(TouchPhase::Began, app.engine().screenSize() / 2.f);
                app.away(60);
            }
            const Vec2 pixel = app.locate(button);
            app.touch(TouchPhase::Began, pixel);
            // The press alone must do nothing. The effect is then expected straight after the
            // release, with no further step in between.
            EXPECT_FALSE(app.hasQuit);
            EXPECT_EQ(app.ui().stat, "mainMenu");
            app.touch(TouchPhase::Ended, pixel);
            EXPECT_EQ(app.hasQuit, button == "ChangeStatBack");
            EXPECT_EQ(app.ui().stat, button == "ClickStart" ? "levelSelect" : "mainMenu");
        }
    }
}

TEST(Navigation, OnlyAReopenedMainMenuShowsAnAdvert) {
    GameOnCover app;
    // The first showing of the main menu, at the start, is free of adverts; just the return to it
    // from the map brings one.
    EXPECT_FALSE(app.adverts().isShowing());
    app.openMap();
    app.ui().ChangeStatBack();
    app.step();
    EXPECT_TRUE(app.adverts().isShowing());
}

TEST(Navigation, TheMapIsChosenByProgressEvenWithoutTheStartButton) {
    for (const bool secondMapOpen : {false, true}) {
        GameOnCover app;
        // The lock of entry 121 alone decides which map opens. Going there by a change of state
        // shows that the choice does not depend on the start button's handler.
        progress().levelsArraySave[121].locked = !secondMapOpen;
        app.ui().ChangeStat("levelSelect");
        EXPECT_EQ(app.ui().levelSelectWindow1->activeSelf(), !secondMapOpen);
        EXPECT_EQ(app.ui().levelSelectWindow2->activeSelf(), secondMapOpen);
    }
}

TEST(Navigation, ARestartWithoutALifeLeavesScreensThatStillWork) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    // Taken away while the level runs, so that asking for "level" again is a restart that cannot
    // be paid for. The old level is gone by then, and the offer of a life stands in its place.
    progress().life = 0;
    app.ui().ChangeStat("level");
    app.step();
    EXPECT_EQ(currentLevel(), nullptr);
    EXPECT_EQ(app.ui().tmpStat, "restoreLifeToPlay");

    // These calls run with no current level, so pausing and going back must cope with its absence.
    // Ending on the map shows that the screens still respond.
    app.ui().pause(true);
    app.ui().ChangeStatBack();
    app.ui().ChangeStatButDontCloseCurrent("shop");
    app.ui().ChangeStatBack();
    app.ui().ChangeStatBack();
    EXPECT_EQ(app.ui().stat, "levelSelect");
}

TEST(Navigation, TheShopHoldsALevelAndItsPlatesOnlyDisplay) {
    GameOnCover app;
    const Level& level = app.startLevel(kPlainLevel);
    app.ui().openShop();
    app.wait(1);
    EXPECT_TRUE(level.gamePaused);
    EXPECT_TRUE(app.shows("Full"));
    // The plates for lives and gold stay visible above the shop, but here they must not open their
    // own windows, nor may the level's pause button be reached.
    for (const char* covered :
         {"ChangeStatButDontCloseCurrent:restoreLife", "ChangeStatButDontCloseCurrent:noMoney", "pause:true"})
        EXPECT_FALSE(app.canTap(covered)) << covered;

    app.press("ChangeStatBack");
    EXPECT_FALSE(level.gamePaused);
}

TEST(Navigation, InterstitialsStartAfterTheThirdLevel) {
    struct Case {
        bool thirdCompleted;
        int played;
        bool advert;
    };
    // Entry 2 is the third level. Having completed it is not enough when it is the one just
    // played; replaying the earlier entry 1 afterwards does bring an advert.
    for (const Case& c : {Case{false, 1, false}, Case{true, 2, false}, Case{true, 1, true}, Case{true, 6, true}}) {
        GameOnCover app;
        progress().levelsArraySave[2].completed = c.thirdCompleted;
        app.startLevel(c.played);
        app.ui().ChangeStatLevelSelectAndShowAds();
        app.step();
        EXPECT_EQ(app.adverts().isShowing(), c.advert) << c.played;
        // While the advert shows, the state is still "level": the change to the map waits until
        // the advert is over.
        EXPECT_EQ(app.ui().stat, c.advert ? "level" : "levelSelect") << c.played;
    }
}

TEST(DailyRewardDay, AdvancesAfterFifteenHoursAndStartsOverAfterALongBreak) {
    EXPECT_EQ(nextRewardDay(2, -100), std::nullopt);
    EXPECT_EQ(nextRewardDay(2, 53999), std::nullopt);
    // Fifteen hours are 54000 seconds, and the limit itself already counts. The upper limit of
    // 110000 still advances the day, and one second more starts over at 1. A negative time gives
    // no reward.
    EXPECT_EQ(nextRewardDay(2, 54000), 3);
    EXPECT_EQ(nextRewardDay(2, 110000), 3);
    EXPECT_EQ(nextRewardDay(2, 110001), 1);
    // 60000 lies within the normal span, so the return to 1 comes from day 5 being the last and
    // not from a long break.
    EXPECT_EQ(nextRewardDay(5, 60000), 1);
}

TEST(FirstSteps, EventsGoByTheFirstLockedEntry) {
    std::vector<LevelStat> levels(8);
    // The locked entry 4 is passed over, which makes 6 the first locked one. Level 5, just before
    // it, therefore reports an event and level 6 does not. Once entry 3 is locked as well, that
    // one comes first, and level 5 no longer reports anything.
    levels[4].locked = true;  // Never looked at.
    levels[6].locked = true;
    levels[7].locked = true;
    EXPECT_EQ(levelStartEvent(levels, 5), kContinueLevelEvent);
    EXPECT_EQ(levelStartEvent(levels, 6), std::nullopt);
    EXPECT_EQ(spinEvent(levels, 5), (TrackedEvent{"tutorial_start", "level", "5"}));
    levels[3].locked = true;
    EXPECT_EQ(spinEvent(levels, 5), std::nullopt);
}

}  // namespace
}  // namespace qx
