// The game as a new player meets it, by touches alone.

#include "drive/bot.hpp"
#include "drive/level_hand.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

constexpr const char* kContinue = "ChangeStatLevelSelectAndShowAds";

class Road : public testing::Test, public GameOnCover {
protected:
    /// Taps a level on the map, and goes past the slot machine if that opens.
    void enter(int index) {
        const std::string button = "TaskOnClick:" + std::to_string(index);
        ASSERT_TRUE(waitUntil([&] { return canTap(button); })) << button;
        press(button);
        if (ui().tmpStat == "spin") press("ClickSpinContinue");
    }

    void awaitResult() {
        ASSERT_TRUE(waitUntil([&] { return canTap(kContinue); }, 600));
        wait(4);
    }

    void backToMap() {
        press(kContinue);
        if (canTap("CloseAdvert")) press("CloseAdvert");
        ASSERT_EQ(ui().stat, "levelSelect");
        wait(4);
    }

    /// Plays a level well, and stays on its result.
    void win(int index) {
        enter(index);
        runBot(*this, skilledStrategy(), 600);
        awaitResult();
        ASSERT_EQ(ui().tmpStat, "win");
    }

    /// Closes the panels and otherwise lets the mobs walk.
    void lose() {
        runBot(
            *this, [](const Level&) { return std::nullopt; }, 600);
        awaitResult();
        ASSERT_EQ(ui().tmpStat, "lose");
    }

    void leaveLevel() {
        press("pause:true");
        press("OnBackClick");
        press("OnYesClick");
        ASSERT_EQ(ui().stat, "levelSelect");
    }

    void spendAllLives() {
        while (progress().life > 0 && !HasFatalFailure()) {
            enter(2);
            leaveLevel();
        }
    }
};

#define STEP(statement) ASSERT_NO_FATAL_FAILURE(statement)

TEST_F(Road, FromTheCoverThroughWinsAndLossesAndBackOut) {
    openMap();

    // The two tutorials. The first always ends with three stars, and neither brings gold or adverts.
    STEP(win(0));
    for (const char* sound : {"tutorial", "win_snd", "winApplause", "win1_snd", "win2_snd", "win3_snd"})
        EXPECT_GT(timesHeard(sound), 0) << sound;
    EXPECT_THAT(buttons(), testing::ElementsAre(kContinue));
    STEP(backToMap());
    STEP(win(1));
    STEP(backToMap());
    EXPECT_EQ(progress().life, 5);

    // Pausing, muting, and second thoughts about leaving.
    STEP(enter(2));
    press("pause:true");
    EXPECT_EQ(engine().time().scale, 0);
    press("PauseMuteMusic");
    press("OnBackClick");
    press("OnCloseClick");
    EXPECT_EQ(engine().time().scale, 1);
    STEP(leaveLevel());
    EXPECT_EQ(progress().life, 4);

    // A loss, an advert closed too soon, and one watched to its end.
    STEP(enter(2));
    STEP(lose());
    press("ContinueLevel");
    press("CloseAdvert");
    EXPECT_TRUE(runningLevel().gameEnded);
    press("ContinueLevel");
    watchAdvert();
    EXPECT_FALSE(runningLevel().gameEnded);
    STEP(lose());
    STEP(backToMap());
    EXPECT_EQ(progress().life, 3);

    // The first win that pays, doubled.
    STEP(win(2));
    STEP(backToMap());
    STEP(win(4));
    press("ShowRewarded:x2win");
    watchAdvert();
    EXPECT_TRUE(shows("+40"));
    EXPECT_FALSE(canTap("ShowRewarded:x2win"));
    EXPECT_EQ(ui().addingCoins, 40);
    STEP(backToMap());

    // Out of lives: one from an advert,
    STEP(spendAllLives());
    STEP(enter(2));
    EXPECT_EQ(ui().tmpStat, "restoreLifeToPlay");
    press("DoRestoreAds");
    watchAdvert();
    EXPECT_EQ(ui().stat, "level");
    STEP(leaveLevel());

    // one from waiting,
    EXPECT_EQ(progress().life, 0);
    away(900);
    EXPECT_EQ(progress().life, 1);
    STEP(spendAllLives());

    // and all of them for gold, which has to be earned first.
    STEP(enter(2));
    press("DoRestoreCoins");
    ASSERT_EQ(ui().tmpStat, "noMoney");
    for (int advert = 0; advert < 5; ++advert) {
        press("ShowRewarded:getCoins");
        watchAdvert();
    }
    const int gold = progress().gold;
    EXPECT_TRUE(shows(std::to_string(gold)));
    press("ChangeStatBack");
    STEP(enter(2));
    press("DoRestoreCoins");
    EXPECT_EQ(ui().stat, "level");
    EXPECT_EQ(progress().life, 4);
    EXPECT_EQ(progress().gold, gold - 350);
    const Progress saved = progress();

    // Back, all the way out.
    STEP(leaveLevel());
    press("pause:true");
    press("OnBackClick");
    press("CloseAdvert");
    press("ChangeStatBack");
    EXPECT_TRUE(hasQuit);

    relaunch();
    awaitCover();
    EXPECT_EQ(progress().levelsArraySave, saved.levelsArraySave);
    EXPECT_EQ(progress().life, 4);
    EXPECT_EQ(progress().gold, saved.gold);
    EXPECT_EQ(progress().exp, saved.exp);
    EXPECT_EQ(progress().soundOptions, "sound");
}

}  // namespace
}  // namespace qx
