// The pause and the music around the end of a level.

#include <functional>

#include "audio/sound_manager.hpp"
#include "play/blocks/boosters.hpp"
#include "play/mobs/mob_spawner.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

/// Strikes down the mobs on the field, with none left to come, and waits for the win.
void winByStrike(GameOnCover& app, Level& level) {
    level.spawner().enemiesCount = 0;
    FireUltimateBullet(level);
    ASSERT_TRUE(app.waitUntil([&] { return level.gameEnded; }, 10));
}

// A loss is not brought about by the tests here: the level is left alone until it is lost, hence a
// limit of 120 where the strike needs 10. The extra wait runs on after the state has changed, so
// that what follows meets a settled result screen.
void awaitResult(GameOnCover& app, const char* state) {
    ASSERT_TRUE(app.waitUntil([&] { return app.ui().tmpStat == state; }, 120)) << state;
    app.wait(4);
}

bool musicPlays() {
    // A source that still runs at volume zero counts as silent, so a track faded out completely
    // does not pass for music.
    for (const Handle<AudioSource>& source : game().soundManager->musicSources)
        if (source->isPlaying() && source->volume > 0) return true;
    return false;
}

TEST(LevelEnd, AWonLevelCanNoLongerBePaused) {
    GameOnCover app;
    Level& level = app.startLevel(kPlainLevel);
    app.wait(3);
    ASSERT_TRUE(app.canTap("pause:true"));
    // A fatal assertion inside a helper returns from the helper alone. The wrapper makes the test
    // stop as well, rather than go on with a level that has not ended.
    ASSERT_NO_FATAL_FAILURE(winByStrike(app, level));

    // Between the win and its window.
    EXPECT_FALSE(app.canTap("pause:true"));
    // The button being out of reach does not prove that pausing is refused, so the pause is also
    // asked for directly. It must open no window and leave the time scale at 1.
    app.ui().pause(true);
    EXPECT_FALSE(app.ui().pauseWindow->activeSelf());
    EXPECT_EQ(app.engine().time().scale, 1);

    ASSERT_NO_FATAL_FAILURE(awaitResult(app, "win"));
    EXPECT_FALSE(app.canTap("pause:true"));
    app.press("ChangeStatLevelSelectAndShowAds");
    EXPECT_EQ(app.ui().stat, "levelSelect");
    EXPECT_FALSE(app.ui().yesnoWindow->activeSelf());
}

TEST(LevelEnd, AResultStaysQuietAndUnpausableUntilPlayGoesOn) {
    struct Case {
        const char* name;
        bool offline;
        bool win;
        std::function<void(GameOnCover&)> afterResult;
        // Whether play resumes after the result. The one flag decides all the closing
        // expectations: a new start of the music, its sounding now, and the pause button being
        // shown and tappable.
        bool playsOn;
    };
    // Of the three ways on from a result, just the advert that continues a loss leads back into
    // play. Offline, the same button brings up a notice instead, and closing that must not wake
    // the music.
    const Case cases[]{
        {"the notice that no advert is ready, over a loss", true, false,
         [](GameOnCover& app) {
             app.press("ContinueLevel");
             ASSERT_TRUE(app.ui().yesnoWindow->activeSelf());
             app.press("OnCloseClick");
         },
         false},
        {"the advert that doubles the gold of a win", false, true,
         [](GameOnCover& app) {
             app.press("ShowRewarded:x2win");
             app.watchAdvert();
         },
         false},
        {"the advert that continues a loss", false, false,
         [](GameOnCover& app) {
             app.press("ContinueLevel");
             app.watchAdvert();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnCover app({.offline = c.offline});
        Level& level = app.startLevel(kPlainLevel);
        app.wait(3);
        if (c.win) {
            ASSERT_NO_FATAL_FAILURE(winByStrike(app, level));
        }
        ASSERT_NO_FATAL_FAILURE(awaitResult(app, c.win ? "win" : "lose"));
        ASSERT_FALSE(musicPlays());
        // The count so far is the baseline: a higher one later means that the track was started
        // anew, which the check for sounding music alone could not tell.
        const int heard = app.timesHeard("ingame_music");

        ASSERT_NO_FATAL_FAILURE(c.afterResult(app));
        app.wait(1);
        EXPECT_EQ(app.timesHeard("ingame_music") > heard, c.playsOn);
        EXPECT_EQ(musicPlays(), c.playsOn);
        EXPECT_EQ(app.ui().pauseBt->activeSelf(), c.playsOn);
        EXPECT_EQ(app.canTap("pause:true"), c.playsOn);
    }
}

TEST(LevelEnd, ClosingThePauseClicksThoughTimeStoodStill) {
    GameOnCover app;
    app.startLevel(kPlainLevel);
    app.wait(3);
    app.press("pause:true");
    ASSERT_EQ(app.engine().time().scale, 0);
    app.wait(1);
    // Counted after the pause has opened and a wait has passed, so that a click of the opening
    // itself is left out and the close has to add exactly one.
    const int clicks = app.timesHeard("click");
    app.tap("OnCloseClick");
    EXPECT_EQ(app.timesHeard("click"), clicks + 1);
    EXPECT_EQ(app.engine().time().scale, 1);
}

}  // namespace
}  // namespace qx
