/*
 * Drives the windows of the game through their buttons: the about and rating pages, language
 * choice, sign-in, the notice of a failed save, the pause window and tooltips. Tests start from
 * the cover, open what they need, and then read the texts on screen, the saved progress or the
 * time scale. For windows that hold a level, a time scale of 0 and an unchanged level clock show
 * that it stands still.
 */
#include <functional>

#include "platform/storage/memory_storage.hpp"
#include "scene/settings.hpp"
#include "screens/screens_fixture.hpp"
#include "screens/widgets/show_popup.hpp"

namespace qx {
namespace {

TEST(Cover, LinksAndRatingOpenTheirPages) {
    GameOnCover app;
    app.press("ShowAbout:true");
    for (const char* link : {"OpenURL:fb", "OpenURL:fernwaystudio", "OpenURL:policy"}) app.press(link);
    // An unknown name must open nothing. The list below has to match exactly, so an extra page
    // from this call, or from closing the rating without a yes, would fail it.
    app.ui().OpenURL("elsewhere");
    app.press("ShowAbout:false");
    for (const char* answer : {"OnCloseClick", "OnYesClick"}) {
        app.press("ShowRate");
        app.press(answer);
    }
    EXPECT_THAT(app.openedUrls, testing::ElementsAre(settings::kSocialPage, settings::kMakerPage,
                                                     settings::kPrivacyPolicyPage, settings::kStorePage));
    EXPECT_FALSE(app.canTap("pause:true"));
}

TEST(Cover, LabelsFollowALanguageButtonAtOnce) {
    GameOnCover app({.language = "German"});
    EXPECT_TRUE(app.shows("Spielen"));
    // The page is shown once in German before the switch, so its labels have to change as well,
    // not only those that are shown for the first time afterwards.
    app.press("ShowAbout:true");
    app.press("ShowAbout:false");
    app.tap("ChangeLanguage:English");
    EXPECT_TRUE(app.shows("Play"));
    app.press("ShowAbout:true");
    EXPECT_TRUE(app.shows("Privacy"));
}

TEST(Cover, OffersEveryLanguageOfTheTexts) {
    GameOnCover app({.language = "English"});
    // The game starts in English and English comes last, so each tap is a real change of language.
    for (const auto& [language, play] : {std::pair{"German", "Spielen"},
                                         {"Russian", "Играть"},
                                         {"ChineseSimplified", "开始游戏"},
                                         {"English", "Play"}}) {
        app.tap("ChangeLanguage:" + std::string(language));
        EXPECT_EQ(game().lang->language, language);
        EXPECT_TRUE(app.shows(play)) << language;
    }
}

TEST(Cover, AFailedSignInIsANoticeWithOnlyAWayOut) {
    GameOnCover app({.offline = true});
    app.press("TryLogin");
    ASSERT_TRUE(app.waitUntil([&] { return app.shows("OK"); }));
    EXPECT_THAT(app.texts(), testing::Contains(testing::StartsWith("Login failed.")));
    EXPECT_FALSE(app.canTap("OnYesClick"));
    app.press("OnCloseClick");
    EXPECT_TRUE(app.canTap("ClickStart"));
}

TEST(SaveNotice, HoldsARunningLevelUntilReadAndComesBackIfAScreenChangeHidIt) {
    const auto storage = std::make_shared<MemoryStorage>();
    GameOnCover app({.storage = storage});
    const std::string notice = game().GetText("save_failed_browser");
    // Full before the level starts, so that the notice is up by the first step of the level.
    storage->setFull(true);
    const Level& level = app.startLevel(kPlainLevel);
    app.step();
    EXPECT_TRUE(app.shows(notice));
    EXPECT_EQ(app.engine().time().scale, 0);
    const float tik = level.clock.tik;
    app.press("OnCloseClick");
    EXPECT_FALSE(app.shows(notice));
    EXPECT_EQ(app.engine().time().scale, 1);
    app.wait(2);
    EXPECT_GT(level.clock.tik, tik);

    // Once: saving on into the full storage says nothing more.
    app.press("pause:true");
    app.tap("PauseMuteSound");
    app.press("pause:false");
    EXPECT_FALSE(app.shows(notice));

    // A save that works takes it away; the next failure brings it back, and leaving the level does not lose it.
    storage->setFull(false);
    // UpdateGold is called for the save that it brings about: once with room in the storage, once
    // without.
    app.ui().UpdateGold();
    storage->setFull(true);
    app.ui().UpdateGold();
    app.step();
    ASSERT_TRUE(app.shows(notice));
    app.ui().ChangeStat("levelSelect");
    app.wait(1);
    EXPECT_TRUE(app.shows(notice));
    storage->setFull(false);
    app.ui().UpdateGold();
    // The notice goes without a press once a save has worked, and the window that it was shown in
    // must close with it.
    EXPECT_FALSE(app.shows(notice));
    EXPECT_FALSE(app.ui().yesnoWindow->activeSelf());
}

TEST(SaveNotice, HoldsALevelThatGoesOnAfterAContinue) {
    const auto storage = std::make_shared<MemoryStorage>();
    GameOnCover app({.storage = storage});
    const std::string notice = game().GetText("save_failed_browser");
    Level& level = app.startLevel(kPlainLevel);
    app.wait(1);
    level.lose(0);
    ASSERT_TRUE(app.waitUntil([&] { return app.ui().tmpStat == "lose"; }, 10));
    app.press("ContinueLevel");
    app.watchAdvert();
    // The advert has to bring the lost level back to life first, or the still clock below would
    // prove nothing about the notice.
    ASSERT_FALSE(level.gameEnded);

    storage->setFull(true);
    app.ui().UpdateGold();
    ASSERT_TRUE(app.waitUntil([&] { return app.shows(notice); }, 1));
    EXPECT_EQ(app.engine().time().scale, 0);
    const float tik = level.clock.tik;
    app.wait(2);
    // Exact equality is meant: two seconds of waiting must not add anything to the clock.
    EXPECT_EQ(level.clock.tik, tik);
    app.press("OnCloseClick");
    app.wait(1);
    EXPECT_GT(level.clock.tik, tik);
}

TEST(Pause, EachToggleSwitchesItsOwnHalfOfTheSoundOption) {
    struct Case {
        const char* from;
        const char* effectsToggled;
        const char* musicToggled;
    };
    GameOnCover app;
    app.openMap();
    app.press("pause:true");
    // "sound" stands for effects alone and "music" for music alone. From "all", switching the
    // effects off leaves "music", and switching the music off leaves "sound". An unknown option
    // such as "garbled" counts as "none", so each toggle turns its own half on.
    for (const Case& c : {Case{"all", "music", "sound"}, Case{"sound", "none", "all"}, Case{"music", "all", "none"},
                          Case{"none", "sound", "music"}, Case{"garbled", "sound", "music"}}) {
        progress().soundOptions = c.from;
        app.tap("PauseMuteSound");
        EXPECT_EQ(progress().soundOptions, c.effectsToggled);
        // Set back, so that the second toggle starts from the same option and not from the result
        // of the first.
        progress().soundOptions = c.from;
        app.tap("PauseMuteMusic");
        EXPECT_EQ(progress().soundOptions, c.musicToggled);
    }
}

TEST(Pause, ALevelInADesktopWindowPausesWhenTheWindowLosesFocus) {
    struct Case {
        const char* name;
        bool desktop;
        std::function<void(GameOnCover&)> before;
        bool pauses;
    };
    const auto inLevel = [](GameOnCover& app) {
        app.startLevel(kPlainLevel);
        app.wait(3);
    };
    const Case cases[]{
        {"a level on the desktop", true, inLevel, true},
        {"a level on a phone", false, inLevel, false},
        {"the map on the desktop", true, [](GameOnCover& app) { app.openMap(); }, false},
        {"a level under the shop on the desktop", true,
         [&](GameOnCover& app) {
             inLevel(app);
             app.ui().openShop();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOnCover app({.desktop = c.desktop});
        c.before(app);
        const Level* level = currentLevel();
        // There is no level on the map, hence the check for null. The case that pauses does start
        // one, which the comparison below relies on.
        const float clock = level ? level->clock.tik : 0;
        app.engine().setFocus(false);
        app.wait(20);
        app.engine().setFocus(true);
        // Runs on for a second with the focus back, since its return alone must not close the
        // pause window.
        app.wait(1);
        EXPECT_EQ(app.ui().pauseWindow->activeSelf(), c.pauses);
        EXPECT_EQ(app.canTap("pause:false"), c.pauses);
        if (c.pauses) {
            EXPECT_EQ(level->clock.tik, clock) << "the level stood still";
        } else {
            // The other cases must run at full speed again, the level under the shop included.
            EXPECT_EQ(app.engine().time().scale, 1);
        }
    }
}

TEST(Tooltip, LeansAwayFromTheMiddleAndStaysOnTheScreen) {
    struct Case {
        float element;
        float bubble;
        bool mirrored;
    };
    // A bubble 300 wide on a screen 721 wide must keep its centre between 150 and 571, which is
    // where the elements at 20 and 700 end up. Those at 300 and 360 get a centre 30 to one side,
    // at 270 and 390. The bubble is mirrored in just those cases where its centre lies left of the
    // element.
    for (const Case& c : {Case{20, 150, false}, Case{300, 270, true}, Case{360, 390, false}, Case{700, 571, true}}) {
        const BubblePlace place = placeBubble({c.element, 100}, 300, 721);
        EXPECT_EQ(place.position, Vec2(c.bubble, 120));
        EXPECT_EQ(place.mirrored, c.mirrored) << c.element;
    }
}

TEST(Tooltip, ALingeringOneStaysFiveSecondsFromTheLastPress) {
    GameOnCover app;
    auto& element = app.engine().canvas().object().addChild().add<ShowPopup>();
    element.textId = "full";
    element.autoHide = false;
    // The second press comes 4.5 seconds after the first, and the text must still be there 9
    // seconds after the first, so a press has to start the time anew. The last wait ends 5.5
    // seconds after the second press.
    for (int press = 0; press < 2; ++press) {
        element.onPointerDown();
        element.onPointerUp();
        app.wait(4.5);
        EXPECT_TRUE(app.shows("Full"));
    }
    app.wait(1);
    EXPECT_FALSE(app.shows("Full"));
}

}  // namespace
}  // namespace qx
