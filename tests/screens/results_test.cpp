/*
 * Drives the whole game without a display and checks what a level's result grants, sounds and
 * shows. Most tests put the result on the screen directly: showResult starts a level, sets its
 * stars and changes the state, and the test then reads the shared progress, the windows and the
 * list of sounds heard. The last test plays to a result in a child process, kills it, and compares
 * what a new game reads from the same folder with what the child last reported.
 */
#include <sstream>

#include "meta/map/bonus_coin.hpp"
#include "meta/map/map_fixture.hpp"
#include "platform/storage/disk_storage.hpp"
#include "play/star_progress.hpp"
#include "screens/screens_fixture.hpp"
#include "support/killed.hpp"

namespace qx {
namespace {

// Writes the star count straight into the running level, so no play is needed to reach a given
// result. The sounds are cleared after the level has started and before the state changes, so the
// list holds nothing from the start of the level.
void showResult(GameOnCover& app, const char* state, int index, int stars) {
    app.startLevel(index).stars().stars = stars;
    app.sounds.clear();
    app.ui().ChangeStat(state, false);
}

TEST(Results, GrantExperienceOnceAndGoldFromTheFourthLevel) {
    struct Case {
        const char* state;
        int index;
        int stars;
        int experience;
        int gold;
    };
    // Indexes count from zero, so index 3 is the fourth level and the first normal win here with
    // gold; index 2 still gives none. The boss and bowling wins add experience but no gold, and
    // "lose" still earns 20 experience where "loseBg" earns nothing.
    const Case cases[]{
        {"win", 0, 3, 25, 0},           {"win", 2, 0, 14, 0},    {"win", 3, 1, 24, 20},
        {"win", 9, 2, 56, 20},          {"win", 10, 3, 120, 20}, {"winBoss", 3, 3, 156, 0},
        {"winBowling", 140, 3, 380, 0}, {"lose", 50, -1, 20, 0}, {"loseBg", 50, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.index));
        GameOnCover app;
        showResult(app, c.state, c.index, c.stars);
        // Asks for the same state again: the totals below must still be those of a single grant.
        app.ui().ChangeStat(c.state, false);
        EXPECT_EQ(progress().exp, c.experience);
        EXPECT_EQ(progress().gold, c.gold);
        EXPECT_EQ(app.ui().addingCoins, c.gold);
    }
}

TEST(Results, AreRefusedOutsideALevel) {
    GameOnCover app;
    app.openMap();
    // No level runs on the map, so the request must leave the state, the win window and the
    // experience as they were.
    app.ui().ChangeStat("win", false);
    EXPECT_EQ(app.ui().tmpStat, "levelSelect");
    EXPECT_FALSE(app.ui().winWindow->activeSelf());
    EXPECT_EQ(progress().exp, 0);
}

TEST(Results, SoundsKeepTheirTimes) {
    struct Case {
        const char* state;
        const char* sound;
        // Seconds of unscaled time after the result opened, met to within 0.04: "win3_snd" at 3.3
        // has to start between 3.26 and 3.34.
        double time;
    };
    const Case cases[]{{"win", "win_snd", 0},    {"win", "winApplause", 1}, {"win", "win1_snd", 1.7},
                       {"win", "win2_snd", 2.5}, {"win", "win3_snd", 3.3},  {"winBoss", "winBonus", 0},
                       {"lose", "loosing", 2.5}};
    for (const Case& c : cases) {
        GameOnCover app;
        showResult(app, c.state, kPlainLevel, 3);
        const double opened = app.engine().time().unscaled;
        ASSERT_TRUE(app.waitUntil([&] { return app.timesHeard(c.sound) > 0; }, 5)) << c.sound;
        EXPECT_NEAR(app.engine().time().unscaled - opened, c.time, 0.04) << c.sound;
    }
}

TEST(Results, OnlyEarnedStarsAreStampedAndLeavingCutsTheChimesShort) {
    GameOnCover app;
    const auto stamped = [&](const char* star) { return app.ui().winWindow->descendant(star)->transform.pose.opacity; };
    showResult(app, "win", kPlainLevel, 3);
    // The chimes of the first two stars come at 1.7 and 2.5 seconds, so at 2 seconds just the
    // first star may be stamped.
    app.wait(2);
    EXPECT_EQ(stamped("star1"), 1);
    EXPECT_EQ(stamped("star2"), 0);
    app.ui().ChangeStatBack();
    // Waits well past 2.5 seconds, when the second chime would have come had the window stayed
    // open.
    app.wait(3);
    EXPECT_EQ(app.timesHeard("win2_snd"), 0);

    showResult(app, "win", kPlainLevel, 2);
    app.step();
    // The window has been shown before in this game, so a star stamped then must be blank again at
    // the start.
    EXPECT_EQ(stamped("star1"), 0);
    app.wait(5);
    EXPECT_EQ(stamped("star2"), 1);
    EXPECT_EQ(stamped("star3"), 0);
    EXPECT_EQ(app.timesHeard("win3_snd"), 0);
}

TEST(Results, BossRewardsAreListedAndExplainThemselvesWhileHeld) {
    GameOnCover app;
    // The unknown item stands between two known ones: it must be left out without costing the one
    // after it, hence "x2" and "x1" but no "x7".
    const InAppItems rewards[]{{"killAll", 2}, {"unheardOf", 7}, {"line", 1}};
    app.ui().initBonusWindow(rewards);
    showResult(app, "winBoss", 4, 3);
    app.wait(2);
    EXPECT_TRUE(app.shows("x2") && app.shows("x1") && app.shows(game().GetText("item_killAll_name")));
    EXPECT_FALSE(app.shows("x7"));

    const Vec2 first = app.ui().bonusWindow->descendant("picture")->transform.position();
    app.touch(TouchPhase::Began, first);
    // The popup shows the description without its first character, and shows() compares whole
    // strings, so the same character is cut here.
    EXPECT_TRUE(app.shows(game().GetText("item_killAll_desc").substr(1)));
    app.touch(TouchPhase::Ended, first);
    EXPECT_FALSE(app.ui().popup->activeSelf());
}

TEST(Results, AKillAtAnyMomentAfterAResultLosesNothingThatItEarned) {
    struct Case {
        const char* what;
        int index;
        double onTheMap;  ///< Seconds on the map before the kill; -1 for none, in the result window.
        bool pickOne;     ///< Tap one coin of the drop first.
        int gold;         ///< Granted, at least.
        bool lost = false;
    };
    const Case cases[]{
        {"a normal win, in its window", 9, -1, false, 20},   {"a normal win, before the first coin", 9, 0.3, false, 20},
        {"a normal win, one coin picked", 9, 1.5, true, 20}, {"a bowling win", 6, 0.3, false, 0},
        {"one of the first levels", 1, 0.3, false, 0},       {"a boss, one coin picked", 8, 2.5, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        // Each call opens a new DiskStorage on the same folder, so the relaunched game can know
        // only what reached the disk.
        const auto onDisk = [&] { return HeadlessOptions{.storage = std::make_shared<DiskStorage>(folder.path())}; };
        const std::optional<std::string> atKill = killedAt([&](const auto& killNow) {
            MapGame app(onDisk());
            Level& level = app.startLevel(c.index);
            if (c.lost)
                level.lose(0);
            else
                app.ui().debug_Win();
            // Leaving early, here or when no coin is found, ends the child without a report;
            // killedAt then returns nothing and the ASSERT_TRUE below fails.
            if (!app.waitUntil([&] { return app.canTap("ChangeStatLevelSelectAndShowAds"); })) return;
            if (c.onTheMap >= 0) {
                app.tap("ChangeStatLevelSelectAndShowAds");
                app.wait(c.onTheMap);
                if (c.pickOne) {
                    const BonusCoin* drop = app.ui().levelSelectWindow->find<BonusCoin>(Search::All);
                    if (!drop) return;
                    app.tapAt(drop->transform().position());
                }
            }
            std::ostringstream line;
            line << progress().exp << ' ' << progress().gold << ' ' << progress().addReward << ' '
                 << progress().completedLevels();
            // Does not return: the child pauses until it is killed, so no destructor of the game
            // gets a chance to save. The numbers go to the parent as text, in the order in which
            // it reads them back.
            killNow(line.str());
        });
        ASSERT_TRUE(atKill);
        int exp = 0, gold = 0, addReward = 0, completed = 0;
        std::istringstream(*atKill) >> exp >> gold >> addReward >> completed;
        EXPECT_GT(exp, 0);
        EXPECT_GE(gold, c.gold);
        EXPECT_EQ(completed, c.lost ? 0 : 1);

        MapGame relaunched(onDisk());
        EXPECT_EQ(progress().exp, exp);
        EXPECT_EQ(progress().gold, gold);
        EXPECT_EQ(progress().addReward, addReward);
        relaunched.openMap();
        relaunched.wait(10);
        // Time on the map must not pay out again the coins that were still lying there at the
        // kill.
        EXPECT_EQ(progress().gold, gold) << "no coin is paid again";
    }
}

}  // namespace
}  // namespace qx
