/*
 * Checks which game action follows an advert, and at what moment, by driving an AdsManager with a
 * local advert SDK. NotingScreens and NotingView stand in for the screens and the advert display
 * and write down what they are told. A test sets the supply, asks for an advert, lets time pass,
 * closes it and compares the notes. takeCalls empties the list as it reads it, so a later check
 * sees only newer calls.
 */
#include "ads/ads_manager.hpp"

#include <gmock/gmock.h>

#include "support/core_game.hpp"

namespace qx {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;
using Supply = LocalAdvertSdk::Supply;

struct NotingScreens final : AdvertScreens {
    void ShowYesNo(std::string_view question) override { calls.emplace_back(question); }
    void DoContinueLevel() override { calls.emplace_back("continue"); }
    // Only one life together with play is accepted; any other pair is noted as "wrong" and fails
    // the comparison.
    void RestoreLifes(int count, bool play) override { calls.emplace_back(count == 1 && play ? "life" : "wrong"); }
    void ShowDayRewardX2(bool show) override { calls.emplace_back(show ? "daily" : "wrong"); }
    void GetCoins() override { calls.emplace_back("coins"); }
    void spinAfterAdvert() override { calls.emplace_back("spin"); }
    void doubleWinBonus() override { calls.emplace_back("win"); }
    void returnToMap() override { calls.emplace_back("map"); }

    Calls calls;
};

struct NotingView final : AdvertView {
    void show(AdvertUnit) override { shown = true; }
    void showCountdown(int secondsLeft) override { countdown.push_back(secondsLeft); }
    void hide() override { shown = false; }

    bool shown = false;
    std::vector<int> countdown;
};

class Adverts : public testing::Test, protected CoreGame {
protected:
    Adverts() {
        launch();
        ads = &engine().world().addChild().add<AdsManager>(sdk(), AdvertSettings{});
        // The manager reports through this pointer, so it is set before a test asks for an advert.
        ads->screens = &screens;
        sdk().setView(view);
        step(3);
    }

    LocalAdvertSdk& sdk() const { return services().adverts; }
    Calls takeCalls() { return std::exchange(screens.calls, {}); }

    NotingScreens screens;
    NotingView view;
    AdsManager* ads = nullptr;
};

TEST_F(Adverts, EachRewardedActionRunsOnlyWhenAWatchedAdvertIsClosed) {
    const std::pair<const char*, const char*> actions[] = {{"continueLevel", "continue"},
                                                           {"restoreLifesAndPlay", "life"},
                                                           {"DoSpinAfterCheck", "spin"},
                                                           {"x2daily", "daily"},
                                                           {"x2win", "win"},
                                                           {"getCoins", "coins"}};
    // The countdown starts at five seconds, so 5.1 and 4.9 lie just on either side of it. The
    // cases without a visible advert wait 6 seconds, which shows that time alone earns nothing.
    const struct {
        const char* what;
        Supply supply;
        double watched;
        bool pays;
    } outcomes[] = {{"watched", Supply::Working, 5.1, true},
                    {"closed early", Supply::Working, 4.9, false},
                    {"fails", Supply::FailsToShow, 6, false},
                    {"unavailable", Supply::Unavailable, 6, false}};

    for (const auto& [action, call] : actions) {
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(action) + ", " + outcome.what);
            sdk().setSupply(AdvertUnit::RewardedVideo, outcome.supply);
            // Emptied for each case, so that the log lines counted below belong to this advert
            // alone.
            logLines.clear();
            ads->ShowRewarded(action);
            wait(outcome.watched);
            EXPECT_EQ(view.shown, outcome.supply == Supply::Working);
            // Even a fully watched advert has paid nothing yet, as it is still open. Only an
            // unavailable one is answered at once, with a notice; one that fails to show stays
            // silent.
            EXPECT_EQ(takeCalls(), outcome.supply == Supply::Unavailable ? Calls{"noads"} : Calls{});

            sdk().close();
            // The second close must not pay the reward again.
            sdk().close();
            step(3);
            EXPECT_FALSE(view.shown);
            EXPECT_EQ(takeCalls(), outcome.pays ? Calls{call} : Calls{});
            // The bool compares as a number: the sound resumes exactly once after a paid advert
            // and not at all otherwise.
            EXPECT_EQ(timesLogged("SoundManager Pause - False"), outcome.pays);
            // An action that was not earned stays noted, so the next request has to replace it.
            EXPECT_EQ(ads->todoAfterAds, outcome.pays ? "nothing" : action);
        }
    }
}

TEST_F(Adverts, AnInterstitialsActionRunsInEveryCaseAndTheNextIsLoaded) {
    // Working comes again after the failure, which shows that a new advert was loaded in between.
    for (const Supply supply : {Supply::Working, Supply::FailsToShow, Supply::Working, Supply::Unavailable}) {
        sdk().setSupply(AdvertUnit::Interstitial, supply);
        ads->ShowInterstitial("ChangeStatLevelSelect");
        EXPECT_EQ(view.shown, supply == Supply::Working);
        // Only an unavailable advert runs the action within the call itself. After a failure it
        // comes during the steps below.
        EXPECT_EQ(screens.calls.empty(), supply != Supply::Unavailable);
        sdk().close();
        step(3);
        EXPECT_THAT(takeCalls(), ElementsAre("map"));
    }
    // The supply is still Unavailable here, so the request is settled at once: an unknown name
    // calls no screen, yet is cleared like the others.
    ads->ShowInterstitial("no such action");
    EXPECT_THAT(takeCalls(), ElementsAre());
    EXPECT_EQ(ads->todoAfterAds, "nothing");
}

TEST_F(Adverts, TheCountdownRunsThroughAPauseOfTheGameButNotInTheBackground) {
    // Stops the game's scaled time; the countdown has to go on regardless.
    engine().time().scale = 0;
    logLines.clear();
    ads->ShowRewarded("getCoins");
    wait(2.5);
    engine().setPaused(true);
    wait(10);
    // In 2.5 seconds the numbers 5, 4 and 3 appear, at 0, 1 and 2 seconds. The ten seconds in the
    // background add none.
    EXPECT_THAT(view.countdown, ElementsAre(5, 4, 3));
    engine().setPaused(false);
    sdk().click();
    wait(10);
    EXPECT_THAT(view.countdown, ElementsAre(5, 4, 3, 2, 1, 0));
    sdk().close();
    step();

    Calls events;
    // "RewardedVideo" is 13 characters long, so a line starting with RewardedVideoAdOpenedEvent
    // yields "AdOpened".
    for (const std::string& line : logLines)
        if (line.starts_with("RewardedVideo")) events.push_back(line.substr(13, line.find("Event") - 13));
    // The reward is reported after the end but before the close. Availability changes twice, once
    // while the advert runs and once after it is closed.
    EXPECT_THAT(events, ElementsAre("AdOpened", "AdStarted", "AvailabilityChanged", "AdClicked", "AdEnded",
                                    "AdRewarded", "AdClosed", "AvailabilityChanged"));
}

TEST_F(Adverts, OfflineThereAreNone) {
    options.offline = true;
    step();
    ads->ShowRewarded("getCoins");
    ads->ShowInterstitial("ChangeStatLevelSelect");
    // Offline, the rewarded advert gives only the notice and no coins, while the interstitial's
    // action still runs and the player gets back to the map.
    EXPECT_THAT(takeCalls(), ElementsAre("noads", "map"));
}

}  // namespace
}  // namespace qx
