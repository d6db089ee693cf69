/*
 * Runs the whole game with stub levels to check GameManager and the progress it carries through
 * launches, scene reloads, levels and results. The fixture launches once before each test, and a
 * test calls start() again to act as a restart that reads what was stored. Levels are entered
 * through play() and ended through reportLevel(), whose effects show in the progress, the screen
 * calls, the log and the storage.
 */
#include <gmock/gmock.h>

#include "support/core_game.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

class RootObject : public testing::Test, protected CoreGame {
protected:
    RootObject() { start(); }

    void start() {
        launch();
        step(5);
        // Drops the calls made while starting, so a test sees only what it causes itself.
        screenCalls.clear();
    }

    StubLevel& play(int index) {
        GameManager::inst->pickLevel(index);
        GameManager::inst->StartLevel();
        // The result is dereferenced at once, so a level must have been made. The reference lasts
        // only until that level is destroyed; a test that looks later holds a Handle.
        return *GameManager::inst->ReturnCurrentLevel<StubLevel>();
    }
};

TEST_F(RootObject, TheFontFollowsTheLanguageLoadedAtTheStart) {
    const std::tuple<const char*, const char*, int> cases[] = {{"English", "English", 0},
                                                               {"Thai", "English", 0},
                                                               {"Russian", "Russian", 1},
                                                               {"Chinese", "ChineseSimplified", 2},
                                                               {"ChineseTraditional", "ChineseSimplified", 2}};
    for (const auto& [device, loaded, font] : cases) {
        options.language = device;
        start();
        EXPECT_EQ(GameManager::inst->lang->language, loaded);
        // Changing the language afterwards must leave both the font and isChinaLanguage as the
        // start set them.
        GameManager::inst->ChangeLanguage("German");
        EXPECT_EQ(progress().fontAsset, progress().fontAssets[font]) << device;
        EXPECT_EQ(GameManager::inst->isChinaLanguage, font == 2);
    }
}

TEST_F(RootObject, AReturnFromTheBackgroundRefillsOnce) {
    progress().life = 1;
    SaveSystem::SaveGame();
    engine().setPaused(true);
    engine().setFocus(false);
    // 1000 seconds are one life of 900 and 100 towards the next, so 1 life becomes 2 and the timer
    // shows 800. Unpausing and regaining focus both follow, yet the absence is counted once.
    options.now += 1000;
    engine().setPaused(false);
    engine().setFocus(true);
    EXPECT_EQ(progress().life, 2);
    EXPECT_EQ(progress().lifeTimer, 800);
    EXPECT_EQ(timesLogged("LLLLLLLLLLLLL timePassed="), 1);
}

TEST_F(RootObject, SurvivesAReloadOfTheSceneAndTheNewCopyGoes) {
    GameManager* const first = GameManager::inst;
    progress().gold = 5;
    first->RestartScene();
    step(5);
    EXPECT_EQ(GameManager::inst, first);
    EXPECT_THAT(engine().world().findAll<GameManager>(), ElementsAre(first));
    EXPECT_EQ(progress().gold, 5);
    // One line is from the launch and one from the reload.
    EXPECT_EQ(timesLogged("OnSceneLoaded: Test"), 2);
    EXPECT_THAT(screenCalls, ElementsAre());
}

TEST_F(RootObject, StartingALevelHandsOverItsRecordAndUsesUpItsBonus) {
    LevelStat& entry = progress().levelsArraySave[61];
    entry.bonus = "t1_color";
    entry.slotPositions = {1, 2, 3};
    entry.spinsNumber = 4;
    const Handle<StubLevel> level = play(61);
    EXPECT_EQ(std::tie(level->levelId, level->record->levelSetupId, level->bonusAtSetup),
              std::tuple("basic_blue_test", "g41", "t1_color"));
    // The level received the bonus during its setup, before the entry was cleared. Only the bonus,
    // its free spins and its slot positions are used up; spinsNumber keeps its 4.
    EXPECT_EQ(std::tuple(entry.bonus, entry.freeSpins, entry.spinsNumber, entry.slotPositions.size()),
              std::tuple("no_bonus", 0, 4, 0u));

    // Beyond the table, and this game has no template for the last world.
    EXPECT_EQ(play(205).levelId, "basic_green_test");
    // Index 205 is one past the end and falls back to the last entry, 204.
    EXPECT_EQ(progress().lastSelectedLevelNo, "204");
    EXPECT_EQ(timesLogged("error: levelsArraySave.Length=205; levelNo=205"), 1);
    EXPECT_EQ(timesLogged("Error: no level with id=basic_red_test"), 1);
    // The earlier level is gone after a step, which the Handle shows by turning false.
    step();
    EXPECT_FALSE(level);
    progress().RemoveCurrentLevel();
    step();
    EXPECT_FALSE(GameManager::inst->ReturnCurrentLevel<StubLevel>());
}

TEST_F(RootObject, ALossKeepsTheLifeAndAWinAfterTheContinueGivesItBack) {
    progress().life = 3;
    progress().savedLife = 1;
    play(0);
    progress().reportLevel(-1);
    // A loss, reported as -1, sets an empty unlock list rather than none, since value() would
    // throw on a missing one.
    EXPECT_EQ(std::tuple(progress().life, progress().savedLife, progress().unlockList.value().size()),
              std::tuple(3, 0, 0u));
    EXPECT_FALSE(progress().levelsArraySave[0].completed);

    progress().reportLevel(0);
    // A score of 0 is still a win: the list holds the played level and the one it opens.
    EXPECT_EQ(progress().unlockList.value().size(), 2u);
    EXPECT_THAT(screenCalls, ElementsAre("ProcessTime"));
    EXPECT_EQ(storage().read(LocalAnalytics::kFile), R"({"event":"level_start","level":0}
{"event":"level_end","level":0,"score":-1}
{"event":"level_end","level":0,"score":0}
)");

    // Launching again shows that the win was written to storage and not just held in memory.
    start();
    EXPECT_EQ(progress().life, 4);
    EXPECT_TRUE(progress().levelsArraySave[0].completed);
    EXPECT_FALSE(progress().levelsArraySave[1].locked);
}

TEST_F(RootObject, ABossPaysWhatItsWindowShowsEvenIntoAnEmptyInventory) {
    progress().itemsSave.clear();
    EXPECT_FALSE(progress().GetRandomInAppItem());
    play(8);
    progress().reportLevel(3);
    EXPECT_EQ(bonusWindow.size(), 3u);
    EXPECT_EQ(progress().itemsSave, bonusWindow);
    EXPECT_EQ(progress().life, 5);

    // Only the middle item is left in stock. A draw that ignored stock and chose evenly would pass
    // ten times with a chance of 1 in 59049.
    progress().itemsSave[0].num = progress().itemsSave[2].num = 0;
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(progress().GetRandomInAppItem(), &progress().itemsSave[1]);
}

TEST_F(RootObject, TheUnlockCheatIsNeverSaved) {
    progress().debug_UnlockLevels(false);
    EXPECT_FALSE(progress().levelsArraySave[119].locked);
    EXPECT_TRUE(progress().levelsArraySave[120].locked);
    // Reporting a win would otherwise write the file, so its absence shows that the cheat blocks
    // saving.
    progress().reportLevel(3);
    EXPECT_FALSE(storage().read(SaveSystem::savePath));
}

}  // namespace
}  // namespace qx
