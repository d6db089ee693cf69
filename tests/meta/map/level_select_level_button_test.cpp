/*
 * Checks what a map button shows and does for each state of its saved level, and the animations
 * that follow a win. Tests write to levelsArraySave or win through MapGame, reopen the map so that
 * the buttons are redrawn, and compare the result as a short line of words from looks(). Entries
 * count from 0 and chests take no number, so with chests at 3 and 8, entry 9 is labelled 8.
 * Animation checks depend on the time passed since the map opened, so the waits add up.
 */
#include "meta/map/map_fixture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

// An empty handle counts as not shown, so buttons that lack a part can be described too.
bool shown(const Handle<Object>& part) {
    return part && part->activeInHierarchy();
}

/// "*" for a full star and "." for an empty one.
std::string starsOf(const LevelSelectLevelButton& button) {
    std::string stars;
    // Hidden stars add nothing, so an empty result means no stars are drawn, while "..." means
    // three empty ones.
    for (const Handle<Object>& star : button.stars)
        if (shown(star)) stars += star->get<Image>()->sprite == button.starSprites[1] ? '*' : '.';
    return stars;
}

/// All that the button shows, in words.
std::string looks(const LevelSelectLevelButton& button) {
    // The words come in a fixed order: picture, number, stars, lock, inviting, won, tappable. An
    // opened chest has its own image, which takes the place of the button's picture.
    std::string words =
        (shown(button.chestOpened) ? *button.chestOpened->get<Image>() : *button.buttonImage).sprite->name;
    if (shown(button.levelTxt)) words += " " + button.levelTxt->get<Label>()->text();
    if (!starsOf(button).empty()) words += " " + starsOf(button);
    if (shown(button.lockObj)) words += " lock";
    if (shown(button.chestPts[0])) words += " inviting";
    if (shown(button.chestPts[1])) words += " won";
    if (button.object().get<Button>()->acceptsClicks()) words += " tappable";
    return words;
}

// Rows for the same entry follow each other on one open map, so a star or lock left over from the
// row before would appear in the words. A star count of 7 is out of range and draws three empty
// stars. A chest that is ready keeps its lock picture and can be tapped all the same.
TEST(MapButton, DrawsEveryStateWhateverItShowedBefore) {
    const struct {
        int idNo;
        bool locked;
        bool completed;
        int stars;
        std::string_view looks;
    } cases[]{
        {4, false, true, 2, "level-done 4 **. tappable"},
        {4, true, false, 0, "level-locked lock"},
        {4, false, false, 0, "level-open 4 inviting tappable"},
        {4, false, true, 0, "level-done 4 ... tappable"},
        {4, false, true, 7, "level-done 4 ... tappable"},
        {6, false, false, 0, "level-bowling 6 inviting tappable"},
        {6, false, true, 3, "level-bowling-done 6 *** tappable"},
        {3, false, false, 0, "chest-ready lock tappable"},
        {3, false, true, 3, "chest-won won"},
        {3, true, false, 0, "chest-locked lock"},
    };
    MapGame play;
    play.openMap();
    for (const auto& row : cases) {
        LevelStat& entry = progress().levelsArraySave[row.idNo];
        entry.locked = row.locked;
        entry.completed = row.completed;
        entry.stars = row.stars;
        play.ui().ChangeStat("levelSelect");
        EXPECT_EQ(looks(play.button(row.idNo)), row.looks);
    }
}

TEST(MapButton, OnlyNormalLevelsFromTheFourthEntryOnOpenTheSlotMachine) {
    MapGame play;
    play.winUpTo(8);
    play.openMap();
    // Entry 2 comes too early, 6 is a bowling level and 8 a chest, so these go straight to the
    // level. Entry 4 is already won and still opens the machine.
    for (const auto& [idNo, state] : {std::pair{2, "level"}, {6, "level"}, {8, "level"}, {4, "spin"}}) {
        play.ui().ChangeStat("levelSelect");
        play.tap("TaskOnClick:" + std::to_string(idNo));
        EXPECT_EQ(play.ui().tmpStat, state) << idNo;
        EXPECT_EQ(game().currentLevelNo, idNo);
    }
}

// Samples are taken 0.1, 0.6, 1.1 and 1.6 s after the map opens. From 0 to 3 one star is added in
// each step, and the chime belongs to a newly filled third star. From 3 to 1 nothing changes, as
// the better result stays.
TEST(MapButton, FillsOnlyTheStarsJustEarned) {
    const struct {
        int before;
        int now;
        std::array<std::string_view, 4> everyHalfSecond;
        int mainChimes;
    } cases[]{
        {0, 1, {"...", "*..", "*..", "*.."}, 0}, {0, 3, {"...", "*..", "**.", "***"}, 1},
        {1, 2, {"*..", "**.", "**.", "**."}, 0}, {1, 3, {"*..", "**.", "**.", "***"}, 1},
        {2, 3, {"**.", "***", "***", "***"}, 1}, {3, 1, {"***", "***", "***", "***"}, 0},
    };
    MapGame play;
    play.winUpTo(10);
    for (const auto& row : cases) {
        // winUpTo gave this entry three stars, so the earlier count is put in place before the new
        // win is reported.
        progress().levelsArraySave[9].stars = row.before;
        play.comeBackFromWinning(9, row.now);
        play.wait(0.1);
        for (const std::string_view stars : row.everyHalfSecond) {
            EXPECT_EQ(starsOf(play.button(9)), stars) << row.before << " to " << row.now;
            play.wait(0.5);
        }
        EXPECT_EQ(play.timesHeard("starMain"), row.mainChimes);
    }
}

TEST(MapButton, BreaksTheLockOfTheNextLevelButNotOfABoss) {
    MapGame play;
    play.winUpTo(7);
    // Winning entry 7 opens both the chest at 8 and the level at 9. The chest is ready at once,
    // while the level acts out its unlocking.
    play.comeBackFromWinning(7, 1);
    EXPECT_EQ(looks(play.button(8)), "chest-ready lock tappable");
    const Object& next = play.button(9).object();
    play.wait(1.3);
    // Only the start is compared, so words after the lock are free to vary at this moment.
    EXPECT_THAT(looks(play.button(9)), testing::StartsWith("level-locked lock"));
    play.wait(0.2);
    // 1.5 s in, the lock is gone and its breaking effect has appeared. The sound and the open look
    // follow by 2.3 s, and the effect is removed by 4.5 s.
    EXPECT_FALSE(shown(play.button(9).lockObj));
    EXPECT_TRUE(next.child("lockUnlock"));
    EXPECT_EQ(play.timesHeard("unlock"), 0);
    play.wait(0.8);
    EXPECT_EQ(looks(play.button(9)), "level-open 8 inviting tappable");
    EXPECT_EQ(play.timesHeard("unlock"), 1);
    play.wait(2.2);
    EXPECT_FALSE(next.child("lockUnlock"));
}

TEST(MapButton, AChestThatTheSaveCallsALevelOpensWithoutBreakingALock) {
    MapGame play;
    play.winUpTo(7);
    // The type in the save now disagrees with the chest on the map, and the button must become
    // tappable anyway.
    progress().levelsArraySave[8].type = level_type::kNormal;
    play.comeBackFromWinning(7, 1);
    play.wait(3);
    EXPECT_TRUE(play.canTap("TaskOnClick:8"));
}

TEST(MapButton, AnAnimationCutShortByTheSlotMachineLeavesTheTrueState) {
    MapGame play;
    play.winUpTo(9);
    play.comeBackFromWinning(9, 3);
    // Leaves the map at once, before the stars and the lock have finished. On return both buttons
    // must show the final state.
    play.tap("TaskOnClick:10");
    play.ui().BackToSpin();
    play.wait(3);
    EXPECT_EQ(looks(play.button(9)), "level-done 8 *** tappable");
    EXPECT_EQ(looks(play.button(10)), "level-open 9 inviting tappable");
}

}  // namespace
}  // namespace qx
