#include "play/star_progress.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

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
    const Case cases[]{
        {"win", 0, 3, 25, 0},           {"win", 2, 0, 14, 0},    {"win", 3, 1, 24, 20},
        {"win", 9, 2, 56, 20},          {"win", 10, 3, 120, 20}, {"winBoss", 3, 3, 156, 0},
        {"winBowling", 140, 3, 380, 0}, {"lose", 50, -1, 20, 0}, {"loseBg", 50, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.index));
        GameOnCover app;
        showResult(app, c.state, c.index, c.stars);
        app.ui().ChangeStat(c.state, false);
        EXPECT_EQ(progress().exp, c.experience);
        EXPECT_EQ(app.ui().addingCoins, c.gold);
    }
}

TEST(Results, AreRefusedOutsideALevel) {
    GameOnCover app;
    app.openMap();
    app.ui().ChangeStat("win", false);
    EXPECT_EQ(app.ui().tmpStat, "levelSelect");
    EXPECT_FALSE(app.ui().winWindow->activeSelf());
    EXPECT_EQ(progress().exp, 0);
}

TEST(Results, SoundsKeepTheirTimes) {
    struct Case {
        const char* state;
        const char* sound;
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
    app.wait(2);
    EXPECT_EQ(stamped("star1"), 1);
    EXPECT_EQ(stamped("star2"), 0);
    app.ui().ChangeStatBack();
    app.wait(3);
    EXPECT_EQ(app.timesHeard("win2_snd"), 0);

    showResult(app, "win", kPlainLevel, 2);
    app.step();
    EXPECT_EQ(stamped("star1"), 0);
    app.wait(5);
    EXPECT_EQ(stamped("star2"), 1);
    EXPECT_EQ(stamped("star3"), 0);
    EXPECT_EQ(app.timesHeard("win3_snd"), 0);
}

TEST(Results, BossRewardsAreListedAndExplainThemselvesWhileHeld) {
    GameOnCover app;
    const InAppItems rewards[]{{"killAll", 2}, {"unheardOf", 7}, {"line", 1}};
    app.ui().initBonusWindow(rewards);
    showResult(app, "winBoss", 4, 3);
    app.wait(2);
    EXPECT_TRUE(app.shows("x2") && app.shows("x1") && app.shows(game().GetText("item_killAll_name")));
    EXPECT_FALSE(app.shows("x7"));

    const Vec2 first = app.ui().bonusWindow->descendant("picture")->transform.position();
    app.touch(TouchPhase::Began, first);
    EXPECT_TRUE(app.shows(game().GetText("item_killAll_desc").substr(1)));
    app.touch(TouchPhase::Ended, first);
    EXPECT_FALSE(app.ui().popup->activeSelf());
}

}  // namespace
}  // namespace qx
