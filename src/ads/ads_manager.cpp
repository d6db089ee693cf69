#include "ads/ads_manager.hpp"

#include <array>
#include <utility>

#include "audio/sound_manager.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"

namespace qx {
namespace {

constexpr std::string_view kNoAdsQuestion = "noads";
/// A coin offer taken before this entry of the level table counts as part of the tutorial.
constexpr int kFirstRegularLevel = 7;

// The lambdas below capture nothing, so they convert to plain function pointers and the table can
// be constexpr.
struct Action {
    std::string_view name;
    void (*run)(AdvertScreens&);
};

// Keep the size equal to the number of rows: a spare entry would have an empty name and a null
// run. kNothing has no row, so it matches no action.
constexpr std::array<Action, 7> kActions{{
    {after_ads::kContinueLevel, [](AdvertScreens& ui) { ui.DoContinueLevel(); }},
    {after_ads::kRestoreLifesAndPlay, [](AdvertScreens& ui) { ui.RestoreLifes(1, true); }},
    {after_ads::kDoSpinAfterCheck, [](AdvertScreens& ui) { ui.spinAfterAdvert(); }},
    {after_ads::kX2Daily, [](AdvertScreens& ui) { ui.ShowDayRewardX2(true); }},
    {after_ads::kX2Win, [](AdvertScreens& ui) { ui.doubleWinBonus(); }},
    {after_ads::kGetCoins, [](AdvertScreens& ui) { ui.GetCoins(); }},
    {after_ads::kChangeStatLevelSelect, [](AdvertScreens& ui) { ui.returnToMap(); }},
}};

std::string describe(const AdvertError& error) {
    return ", code: " + std::to_string(error.code) + ", description: " + error.description;
}

}  // namespace

void AdsManager::onFirstFrame() {
    gameId = settings_.gameId;
    // The listener is in place before initialise, so no event of the start-up goes unheard.
    sdk_.setListener(*this);
    sdk_.setClientSideCallbacks(true);
    sdk_.initialise(settings_.applicationKey, {AdvertUnit::RewardedVideo, AdvertUnit::Interstitial});
    sdk_.loadInterstitial();
}

void AdsManager::ShowRewarded(std::string_view toDoAfter) {
    // Entry 6 of the level table gives tutorial_ad, entry 7 gives regular_ad.
    if (toDoAfter == after_ads::kGetCoins)
        game().TrackEvent(game().currentLevelNo < kFirstRegularLevel ? "tutorial_ad" : "regular_ad", "", "");

    todoAfterAds = toDoAfter;
    if (sdk_.isRewardedVideoAvailable()) return sdk_.showRewardedVideo();
    if (screens) screens->ShowYesNo(kNoAdsQuestion);
    engine().log("No rewarded video is available");
}

void AdsManager::ShowInterstitial(std::string_view toDoAfter) {
    todoAfterAds = toDoAfter;
    if (sdk_.isInterstitialReady())
        sdk_.showInterstitial();
    else
        DoAfterAds();
}

void AdsManager::DoAfterAds() {
    game().soundManager->Pause(false);
    // The name is cleared before the action runs: an action that shows another advert stores a new
    // name, which clearing afterwards would erase.
    const std::string pending = std::exchange(todoAfterAds, after_ads::kNothing);
    for (const Action& action : kActions)
        if (action.name == pending && screens) action.run(*screens);
}

void AdsManager::afterInterstitial() {
    // ShowInterstitial tests readiness but loads nothing, so the request after the action is what
    // prepares the next advert.
    DoAfterAds();
    sdk_.loadInterstitial();
}

void AdsManager::InterstitialAdReadyEvent() {
    engine().log("InterstitialAdReadyEvent");
}

void AdsManager::InterstitialAdLoadFailedEvent(const AdvertError& error) {
    engine().log("InterstitialAdLoadFailedEvent" + describe(error));
}

void AdsManager::InterstitialAdShowSucceededEvent() {
    engine().log("InterstitialAdShowSucceededEvent");
}

void AdsManager::InterstitialAdShowFailedEvent(const AdvertError& error) {
    engine().log("InterstitialAdShowFailedEvent" + describe(error));
    afterInterstitial();
}

void AdsManager::InterstitialAdClickedEvent() {
    engine().log("InterstitialAdClickedEvent");
}

void AdsManager::InterstitialAdOpenedEvent() {
    engine().log("InterstitialAdOpenedEvent");
}

void AdsManager::InterstitialAdClosedEvent() {
    engine().log("InterstitialAdClosedEvent");
    afterInterstitial();
}

void AdsManager::RewardedVideoAdOpenedEvent() {
    engine().log("RewardedVideoAdOpenedEvent");
}

void AdsManager::RewardedVideoAdClosedEvent() {
    // Closing runs no action, because a video can be closed without the reward being earned.
    engine().log("RewardedVideoAdClosedEvent");
}

void AdsManager::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
    engine().log(std::string("RewardedVideoAvailabilityChangedEvent, value: ") + (canShowAd ? "True" : "False"));
}

void AdsManager::RewardedVideoAdStartedEvent() {
    engine().log("RewardedVideoAdStartedEvent");
}

void AdsManager::RewardedVideoAdEndedEvent() {
    engine().log("RewardedVideoAdEndedEvent");
}

void AdsManager::RewardedVideoAdRewardedEvent(const AdvertPlacement& placement) {
    engine().log("RewardedVideoAdRewardedEvent, amount: " + std::to_string(placement.rewardAmount) +
                 ", name: " + placement.rewardName);
    DoAfterAds();
}

void AdsManager::RewardedVideoAdShowFailedEvent(const AdvertError& error) {
    engine().log("RewardedVideoAdShowFailedEvent" + describe(error));
}

void AdsManager::RewardedVideoAdClickedEvent(const AdvertPlacement& placement) {
    engine().log("RewardedVideoAdClickedEvent, name: " + placement.rewardName);
}

}  // namespace qx
