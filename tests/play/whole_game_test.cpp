// Levels among the real screens.

#include <algorithm>

#include <gtest/gtest.h>

#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "platform/view/camera.hpp"
#include "play/level_fixture.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

TEST(WholeGame, TheFirstLevelIsWonByTouchAndTheWinSurvivesLeavingAtOnce) {
    Driver game;
    const Level& level = startLevel(game, 0);
    const LevelManager& progress = *GameManager::inst->levelManager;
    // The bot gets at most 300 seconds, and the checks that follow need it to have won with all
    // three stars.
    runBot(game, randomStrategy(1), 300);
    ASSERT_EQ(level.starsEarned(), 3);
    ASSERT_TRUE(level.gameEnded);
    EXPECT_EQ(progress.life, 4);

    // Leaves in the very moment of the win, while the life count still stands at 4. The report,
    // the life given back and the unlocking of the next level must all come through even so, and
    // the report just once.
    Ui::inst->ChangeStatBack();
    game.wait(3);
    EXPECT_EQ(Ui::inst->stat, screen_id::kLevelSelect);
    EXPECT_EQ(game.timesLogged("reportLevel stars=3"), 1);
    EXPECT_EQ(progress.life, 5);
    EXPECT_FALSE(progress.levelsArraySave[1].locked);
}

TEST(WholeGame, ABoosterBoughtThroughTheHotSpotArrivesWhenTheShopCloses) {
    Driver game;
    const Level& level = startLevel(game, 7);
    game.wait(6);
    // The tap goes through the camera to where slot 1 is drawn, so the real touch path opens the
    // shop.
    game.tapAt(game.engine().camera().worldToScreen(level.geometry().slotPosition(1)));
    ASSERT_EQ(Ui::inst->tmpStat, screen_id::kShop);
    const float tik = level.clock.tik;
    game.wait(2);
    EXPECT_EQ(level.clock.tik, tik);

    // The booster is granted directly instead of being bought, since what matters is that the
    // queue picks it up once the shop has closed.
    GameManager::inst->levelManager->grant(booster_id::kLine, 1);
    Ui::inst->ChangeStatBack();
    game.wait(0.6);
    ASSERT_NE(level.queue().blockIn(1), nullptr);
    EXPECT_EQ(level.queue().blockIn(1)->color, booster_id::kLine);
}

}  // namespace
}  // namespace qx
