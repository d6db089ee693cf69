#pragma once

#include <string>
#include <string_view>

#include "ads/after_ads.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/advert_sdk.hpp"

namespace qx {

struct AdvertSettings {
    std::string_view applicationKey;
    std::string_view gameId;
};

/// Shows adverts and runs the action that the caller named once they are over. One action is pending at a time.
class AdsManager final : public Component, private AdvertListener {
public:
    /// The SDK and the settings' texts must last for the whole run.
    AdsManager(AdvertSdk& sdk, const AdvertSettings& settings) : sdk_(sdk), settings_(settings) {}

    /// For networks that ask for them; the local one does not.
    std::string gameId;
    std::string interstitialPlacementId = "video";
    std::string rewardedPlacementId = "rewardedVideo";
    bool testMode = false;
    bool initialized = false;

    std::string todoAfterAds{after_ads::kNothing};
    /// While false, the screens hide their advert choices.
    bool adsEnabled = true;
    AdvertScreens* screens = nullptr;  ///< Set by the screen controller.

    /// The action runs only if the reward is earned.
    void ShowRewarded(std::string_view toDoAfter);
    /// The action runs in every case, at once if no advert is ready.
    void ShowInterstitial(std::string_view toDoAfter);
    /// Resumes the sound and runs the pending action.
    void DoAfterAds();
    bool IsAdsReady(std::string_view /*placementId*/) const { return true; }

    void onFirstFrame() override;

private:
    void InterstitialAdReadyEvent() override;
    void InterstitialAdLoadFailedEvent(const AdvertError& error) override;
    void InterstitialAdShowSucceededEvent() override;
    void InterstitialAdShowFailedEvent(const AdvertError& error) override;
    void InterstitialAdClickedEvent() override;
    void InterstitialAdOpenedEvent() override;
    void InterstitialAdClosedEvent() override;
    void RewardedVideoAdOpenedEvent() override;
    void RewardedVideoAdClosedEvent() override;
    void RewardedVideoAvailabilityChangedEvent(bool canShowAd) override;
    void RewardedVideoAdStartedEvent() override;
    void RewardedVideoAdEndedEvent() override;
    void RewardedVideoAdRewardedEvent(const AdvertPlacement& placement) override;
    void RewardedVideoAdShowFailedEvent(const AdvertError& error) override;
    void RewardedVideoAdClickedEvent(const AdvertPlacement& placement) override;

    void afterInterstitial();

    AdvertSdk& sdk_;
    AdvertSettings settings_;
};

}  // namespace qx
