/*
 * Checks what a player sees over a running level: star row, counters, tutorial panels and the
 * chips that they shrink to. The tests call the Ui directly with made-up values instead of playing
 * up to them, then read the HUD's objects through the small helpers below. The fading test goes
 * further and puts a single mob into one cell after another, to compare what each piece of the HUD
 * covers with how faint it has become.
 */
#include "meta/ingame_ui_star.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/mobs.hpp"
#include "screens/hud/clear_view.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goes through Ui::inst, so it can be used only while a test has its app.
IngameUi& hud() {
    return *Ui::inst->ingameUiWindow->get<IngameUi>();
}

/// A letter for each star on the screen: * earned, _ being earned, . still to come.
std::string starRow() {
    // An earned star counts as such whatever its bar shows. The row is empty if no star is met,
    // which is what the tests expect of boss and bowling levels.
    std::string row;
    hud().object().forEach<IngameUiStar>([&](const IngameUiStar& star) {
        row += star.yellowStar->activeSelf() ? '*' : star.bar->activeSelf() ? '_' : '.';
    });
    return row;
}

std::vector<int> shownPanels() {
    std::vector<int> shown;
    for (std::size_t no = 0; no < hud().tutorials.size(); ++no)
        if (hud().tutorials[no].go->activeSelf()) shown.push_back(static_cast<int>(no));
    return shown;
}

// The result is an upright box even for a turned object. Its y grows upwards, so min.y is the
// lower edge.
Rect onScreen(const Object& object) {
    return object.transform.localToWorld().bounds(object.transform.rect());
}

/// A radish that stands still in that cell, with no other mob on the field.
Enemy& standAlone(Level& level, int row, int column) {
    level.hold();
    // Runs over a copy of the list, since removing mobs changes the list itself.
    for (const Handle<Enemy>& other : std::vector(level.mobs().mobsArray)) level.mobs().removeMob(other.get(), 0);
    const auto& kinds = level.templates().combat.enemiesToSpawn;
    const auto radish = [](const enemiesSpawn& each) { return each.id == mob_id::basic(1); };
    // The level must have this radish among its kinds, as the result of the search is used without
    // a check.
    const enemiesSpawn& kind = *std::find_if(kinds.begin(), kinds.end(), radish);
    Enemy& mob = level.mobs().add(kind, row, column, level.geometry().returnPosition(row, column));
    // Its next step and its next attack are put off beyond the length of any test, so it stays in
    // the cell where it was placed.
    mob.moveRate = mob.attackRate = 1e9f;
    return mob;
}

TEST(Hud, WhatLiesOverAMobFadesUntilItHasGone) {
    for (const Vec2 size : {Vec2(720, 1280), Vec2(720, 1680), Vec2(960, 1280)}) {
        SCOPED_TRACE(std::to_string(size.x) + " by " + std::to_string(size.y));
        GameOnCover app({.size = size});
        Level& level = app.startLevel(kPlainLevel);
        app.wait(1);
        app.ui().ShowTutorialIngame(1);
        app.wait(0.5);
        app.press("HideTutorialIngame");
        const Object& chip = *hud().tutorials[1].go->child(TutorialPanels::kChipBackground);
        // The chip's own alpha is read here, before the mobs are placed, and serves as the measure
        // for both its faded and its full state.
        const float chipAlpha = chip.color.a;
        struct Piece {
            const Object& object;
            float alpha;
            int fadings = 0;
        };
        Piece pieces[]{{chip, chipAlpha},
                       {hud().star1->object(), 1},
                       {hud().star31->object(), 1},
                       {*hud().levelUp->parent(), 1},
                       {*hud().levelTxt_mc->parent(), 1}};

        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < level.geometry().fieldNoLenX; ++column) {
                SCOPED_TRACE("a mob in row " + std::to_string(row) + ", column " + std::to_string(column));
                // The experience bar leaves after a while, so it is called up again for each cell.
                app.ui().AddExp(1);
                Enemy& mob = standAlone(level, row, column);
                // Long enough for the experience bar to have grown and the fading to have settled, and too short for
                // the bar to have begun to leave.
                app.wait(1);
                std::vector<Rect> mobs;
                addMobsOnScreen(level, mobs);
                // Exactly one area must come back, or the comparison with mobs[0] could be about
                // another mob.
                ASSERT_EQ(mobs.size(), 1u);
                const Rect drawn = mobs[0];
                for (Piece& piece : pieces) {
                    const std::optional<Rect> area = screenArea(piece.object);
                    ASSERT_TRUE(area) << piece.object.name;
                    const bool over = area->overlaps(drawn);
                    // A piece that overlaps the mob must have its usual alpha times kFaded, and
                    // one that does not must have its usual alpha, so fading too much fails as
                    // well as fading too little.
                    EXPECT_FLOAT_EQ(piece.object.color.a, piece.alpha * (over ? ClearView::kFaded : 1))
                        << piece.object.name;
                    piece.fadings += over;
                }
                level.mobs().removeMob(&mob, 0);
                app.wait(0.3);
                for (const Piece& piece : pieces) EXPECT_FLOAT_EQ(piece.object.color.a, piece.alpha);
            }
        // On the common shape every piece lies over the top rows somewhere.
        if (size.y == 1280 && size.x == 720) {
            // Without this the test could pass with a piece that never lay over a mob, and so was
            // never seen to fade.
            for (const Piece& piece : pieces) EXPECT_GT(piece.fadings, 0) << piece.object.name;
        }
    }
}

TEST(Hud, ShowsWhatEachTypeOfLevelHas) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    app.ui().SetupIngameInterface("boss", 0, 11, 0, 0, -1);
    EXPECT_EQ(starRow(), "");
    // No text with a slash means that no counter such as "2/12" is left on a boss level.
    EXPECT_THAT(app.texts(), testing::Not(testing::Contains(testing::HasSubstr("/"))));
    app.ui().SetupIngameInterface("bowling", 2, 12, 0, 0, -1);
    // An update of the stars must not bring them out on a level type that has none.
    app.ui().UpdateStarsUi(3, 0, -1);
    EXPECT_EQ(starRow(), "");
    EXPECT_TRUE(app.shows("2/12"));
    app.ui().SetupIngameInterface("normal", 0, 13, 0, 0, 4);
    EXPECT_EQ(starRow(), "_..");
    EXPECT_TRUE(app.shows("0/13") && app.shows("Level 7"));
}

TEST(Hud, StarsFillOneAfterAnotherAndAreLostTogether) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    Ui& ui = app.ui();
    ui.UpdateStarsUi(0, 3, 4);
    EXPECT_FLOAT_EQ(hud().star1->bar->get<Image>()->fillAmount, 0.6f);
    EXPECT_EQ(ui.starTarget(), hud().star1->transform().position());
    EXPECT_EQ(app.timesHeard("starMain"), 0);

    // Two stars come in one update. The third becomes the one being filled and the new target, and
    // only the second, the last one earned, shows the effect.
    ui.UpdateStarsUi(2, 0, 4);
    EXPECT_EQ(starRow(), "**_");
    EXPECT_EQ(ui.starTarget(), hud().star3->transform().position());
    EXPECT_FALSE(hud().star1->addEffect->activeSelf());
    EXPECT_TRUE(hud().star2->addEffect->activeSelf());

    app.wait(0.5);
    ui.UpdateStarsUi(-1, 0, 4);
    EXPECT_EQ(starRow(), "...");
    EXPECT_TRUE(hud().star2->removeEffect->activeSelf());
    // Heard once for the two stars that came together, and not again when they are lost.
    EXPECT_EQ(app.timesHeard("starMain"), 1);
}

TEST(TutorialPanels, HoldTheLevelUntilClosedAndSomeLeadOn) {
    GameOnCover app;
    const Level& level = app.startLevel(kPlainLevel);
    // Panel 0 does not pause the level, and it stays open when panel 7 is shown.
    app.ui().ShowTutorialIngame(0, {300, 100});
    EXPECT_FALSE(level.gamePaused);
    app.ui().ShowTutorialIngame(7);
    EXPECT_THAT(shownPanels(), ElementsAre(0, 7));

    for (const int first : {10, 13}) {
        app.ui().ShowTutorialIngame(first);
        app.wait(0.5);
        EXPECT_TRUE(level.gamePaused);
        app.tap("HideTutorialIngame");
        // Closing takes away all that is open, in the first round also panels 0 and 7 from above.
        EXPECT_THAT(shownPanels(), IsEmpty());
        // Held between the two, so that no drop comes before the next one.
        EXPECT_TRUE(level.gamePaused);
        app.wait(1);
        // Panel 10 leads on to 11, and 13 to 14, by themselves after a delay; the second of each
        // pair ends the chain and lets the level go on.
        EXPECT_THAT(shownPanels(), ElementsAre(first + 1));
        app.tap("HideTutorialIngame");
        app.wait(1);
        EXPECT_THAT(shownPanels(), IsEmpty());
        EXPECT_FALSE(level.gamePaused);
    }
}

TEST(TutorialPanels, NothingFollowsOnceTheLevelIsGone) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    app.ui().ShowTutorialIngame(10);
    app.ui().HideTutorialIngame();
    // A restart refused for want of a life removes the level without ending the delayed calls.
    progress().life = 0;
    app.ui().ChangeStat("level");
    // As long as the test above gives the next panel to appear, so panel 11 would be seen here if
    // its delayed call still opened it.
    app.wait(1);
    EXPECT_THAT(shownPanels(), IsEmpty());
}

TEST(TutorialPanels, ChipsStayOnTheScreenClearOfTheHudAndLetTouchesThrough) {
    for (const HeadlessOptions& device : {HeadlessOptions{.size = {720, 1280}}, HeadlessOptions{.size = {768, 1024}},
                                          HeadlessOptions{.size = {720, 1680}, .notch = {.top = 90}}}) {
        GameOnCover app(device);
        app.startLevel(kPlainLevel);
        // The lower edge of whichever of the two hangs lower; the top of a chip may not rise above
        // it.
        const float hudFoot = std::min(onScreen(*hud().eneTxt_mc).min.y, onScreen(*hud().prizeImage).min.y);
        for (const int no : {1, 2, 3, 4, 6, 7, 8}) {
            SCOPED_TRACE("panel " + std::to_string(no) + " at height " + std::to_string(device.size.y));
            app.ui().ShowTutorialIngame(no);
            app.wait(0.5);
            app.press("HideTutorialIngame");

            const Object& background = *hud().tutorials[static_cast<std::size_t>(no)].go->child("tutBg_green");
            ASSERT_TRUE(background.activeInHierarchy());
            const Rect chip = onScreen(background);
            EXPECT_GE(chip.min.x, 0);
            EXPECT_LE(chip.max.x, device.size.x);
            EXPECT_LE(chip.max.y, hudFoot);
            // Chips keep to the top 30 percent of the screen: at a height of 1280 the lower edge
            // must be above 896.
            EXPECT_GT(chip.min.y, device.size.y * 0.7f);
            // No target at the chip's centre means that a touch there passes through it.
            EXPECT_EQ(app.engine().canvas().targetAt(chip.centre()), nullptr);
        }
    }
}

}  // namespace
}  // namespace qx
