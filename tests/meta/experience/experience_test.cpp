/*
 * Plays the game through GameOnCover to check the experience bar, the gold that levels set aside,
 * and the ladder window that pays it. Points added to progress() are drawn by a LevelUpBar, and
 * the ladder draws a LevelUpCube for each level it lists. Level n takes 50 * n points, so level 2
 * starts at 50, level 3 at 150 and level 4 at 300. The ladder helpers go through Ui::inst, so a
 * GameOnCover has to exist before they are called.
 */
#include "meta/experience/level_up_bar.hpp"
#include "meta/experience/level_up_cube.hpp"
#include "meta/experience/screen_level_up.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_view.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

LevelUpBar& barOf(const Handle<Object>& window) {
    return *window->find<LevelUpBar>(Search::All);
}

// Gives level, points within the level, points it takes, and bar width, as in "2: 70/100 448". A
// full bar is 640 wide and the cast drops the fraction: 49/50 of 640 is 627.2 and reads 627.
std::string reading(const LevelUpBar& bar) {
    return bar.levelNoTxt->text() + ": " + bar.exptxt->text() + " " +
           std::to_string(static_cast<int>(bar.bar->transform.size.x));
}

ScreenLevelUp& ladder() {
    return *Ui::inst->levelUpWindow->get<ScreenLevelUp>();
}

// Levels count from 1 and the list from 0. A level beyond the list makes at() throw.
LevelUpCube& rung(int no) {
    return *ladder().cubesList.at(static_cast<std::size_t>(no - 1));
}

void openLadder(GameOnCover& app, int exp) {
    progress().exp = exp;
    app.openMap();
    app.tap("ChangeStat:levelUp");
}

TEST(ExperienceBar, ShowsLevelProgressAndWidth) {
    GameOnCover app;
    app.openMap();
    LevelUpBar& bar = barOf(app.ui().levelSelectWindow);
    const std::pair<int, const char*> cases[]{
        {0, "1: 0/50 0"}, {49, "1: 49/50 627"}, {50, "2: 0/100 0"}, {120, "2: 70/100 448"}, {150, "3: 0/150 0"}};
    for (const auto& [exp, expected] : cases) {
        bar.Init(false, false, exp);
        EXPECT_EQ(reading(bar), expected);
    }
}

TEST(ExperienceBar, FillsUpAndStartsOverAtANewLevel) {
    GameOnCover app;
    progress().exp = 40;
    app.openMap();
    LevelUpBar& bar = barOf(app.ui().levelSelectWindow);
    progress().addExperience(20);
    bar.DoAnimation(20);
    // 40 + 20 passes the 50 that level 1 takes, so the bar first runs to its full width under the
    // old number and only then starts again with the 10 points left over.
    app.wait(0.3);
    EXPECT_EQ(bar.levelNoTxt->text(), "1");
    EXPECT_GT(bar.bar->transform.size.x, 630);
    EXPECT_TRUE(app.shows("+20"));
    app.wait(0.25);
    EXPECT_EQ(reading(bar), "2: 10/100 64");
    EXPECT_TRUE(bar.newObj->activeSelf());
}

TEST(ExperienceBar, TheBadgeWaitsForTheStarThatBringsTheLevel) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    app.wait(9);
    app.ui().debug_Win();
    ASSERT_TRUE(app.waitUntil([&] { return app.ui().tmpStat == "win"; }));
    const LevelUpBar& bar = barOf(app.ui().winWindow);
    ASSERT_TRUE(app.waitUntil([&] { return bar.newObj->activeSelf(); }));
    EXPECT_EQ(bar.levelNoTxt->text(), "2");
}

TEST(ExperienceBar, OverlappingGainsEndOnTheTrueTotalAndSetGoldAsideOnce) {
    GameOnCover app;
    progress().exp = 60;
    app.startLevel(kPlainLevel);
    // Each gain comes 0.2 s after the last, while the bar is still moving. 60 + 70 + 70 + 40 is
    // 240, which is 90 into level 3, and 150 is crossed once, hence a single 250.
    for (const int gain : {70, 70, 40}) {
        app.ui().AddExp(gain);
        app.wait(0.2);
    }
    app.wait(2);
    EXPECT_EQ(reading(barOf(app.ui().ingameUiWindow)), "3: 90/150 384");
    EXPECT_EQ(progress().addReward, 250);
}

TEST(Experience, EveryThirdLevelReachedOrPassedSetsItsGoldAside) {
    struct Case {
        int exp, gain, gold;
        bool newLevel;
    };
    // Levels 3 and 6 carry gold here. 100 + 250 jumps from level 2 to level 4 and still collects
    // the 250 of level 3; 0 + 750 lands on level 6 and collects 250 + 400. Level 2 is new but
    // brings no gold.
    for (const Case& c : {Case{0, 49, 0, false}, Case{0, 50, 0, true}, Case{149, 1, 250, true},
                          Case{150, 100, 0, false}, Case{100, 250, 250, true}, Case{0, 750, 650, true}}) {
        Progress player;
        player.exp = c.exp;
        player.addExperience(c.gain);
        EXPECT_EQ(player.addReward, c.gold) << c.exp << " + " << c.gain;
        EXPECT_EQ(player.showNewLevel, c.newLevel) << c.exp << " + " << c.gain;
    }
}

TEST(Ladder, PaysOnceForALevelWhoseAnimationWasCutOffInAnEarlierRun) {
    GameOnCover app;
    // Ten points short of level 3, so the experience of a lost level is enough to reach its gold.
    progress().exp = 140;
    app.startLevel(kPlainLevel);
    app.ui().ChangeStat("lose", false);
    app.ui().ChangeStatBack();
    // Saved before the ladder was opened, so the gold is still owed when the next run starts.
    SaveSystem::SaveGame();
    app.relaunch();
    app.awaitCover();
    app.openMap();
    // The first visit pays as the window opens; the second must leave the same 250.
    for (int visit = 0; visit < 2; ++visit) {
        app.tap("ChangeStat:levelUp");
        EXPECT_EQ(progress().gold, 250);
        app.wait(2);
        app.press("ChangeStatBack");
    }
}

TEST(Ladder, AReachedPictureCanBeChosenAndGoldCannot) {
    GameOnCover app;
    // 320 points are 20 into level 4, which takes 200, hence the fill of 0.1 on rung 4.
    openLadder(app, 320);
    app.wait(3);
    EXPECT_TRUE(app.shows("+250"));
    EXPECT_FALSE(app.canTap("OnClick:5"));
    EXPECT_FLOAT_EQ(rung(4).bar->fillAmount, 0.1f);

    // Rung 3 is reached but holds gold, so pressing it leaves the choice at 0.
    app.press("OnClick:3");
    EXPECT_EQ(progress().expPicture, 0);
    app.press("OnClick:4");
    EXPECT_TRUE(rung(4).nowSelected->activeSelf());
    EXPECT_FALSE(rung(1).nowSelected->activeSelf());
    EXPECT_FLOAT_EQ(rung(4).bar->fillAmount, 0.1f);

    app.relaunch();
    app.awaitCover();
    app.openMap();
    EXPECT_EQ(barOf(app.ui().levelSelectWindow).icons.image->sprite->name, "friend-03");
}

TEST(Ladder, RungsKeepTheirHomesThroughRedrawsAndLeavingInMidDrop) {
    GameOnCover app;
    openLadder(app, 320);
    // Read before the drop has moved the rung, so this is the resting place. The redraw and the
    // two screen changes then come in mid-drop, when taking the current position for home would
    // shift the rung for good.
    const Vec2 home = rung(2).transform().localPosition;
    ASSERT_TRUE(app.waitUntil([&] { return rung(2).transform().localPosition != home; }));
    app.ui().ReinitLevelUp();
    app.ui().ChangeStat("levelSelect");
    app.ui().ChangeStat("levelUp");
    app.wait(3);
    EXPECT_EQ(rung(2).transform().localPosition, home);
}

TEST(Ladder, ScrollsToTheTopRungReachedAndNoFurther) {
    // Level 10 starts at 2250, so 2300 stops there. The second total is far beyond what rung 31
    // needs and must still stop at that rung.
    for (const int exp : {2300, 9'000'000}) {
        GameOnCover app;
        openLadder(app, exp);
        app.wait(1);
        // Going back is ignored while the ladder is still scrolling, and works again at the end of
        // the loop.
        app.ui().ChangeStatBack();
        EXPECT_EQ(app.ui().stat, "levelUp");

        app.wait(8);
        const Vec2 top = rung(exp == 2300 ? 10 : 31).transform().position();
        EXPECT_NEAR(top.y, 640, 20);
        EXPECT_EQ(app.timesHeard("spinWin"), 1);
        app.drag({60, 900}, {60, 300}, 0.2);
        app.wait(1);
        EXPECT_NEAR(ladder().scrollRect->verticalNormalizedPosition(), ladder().minPos, 0.001);
        app.press("ChangeStatBack");
        EXPECT_EQ(app.ui().stat, "levelSelect");
    }
}

}  // namespace
}  // namespace qx
