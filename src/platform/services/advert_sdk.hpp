#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qx {

enum class AdvertUnit { RewardedVideo, Interstitial };

struct AdvertError {
    int code = 0;
    std::string description;
};

struct AdvertPlacement {
    int rewardAmount = 0;
    std::string rewardName;
};

/// The events of an advert network, all delivered on the main thread.
class AdvertListener {
public:
    virtual void InterstitialAdReadyEvent() = 0;
    virtual void InterstitialAdLoadFailedEvent(const AdvertError& error) = 0;
    virtual void InterstitialAdShowSucceededEvent() = 0;
    virtual void InterstitialAdShowFailedEvent(const AdvertError& error) = 0;
    virtual void InterstitialAdClickedEvent() = 0;
    virtual void InterstitialAdOpenedEvent() = 0;
    virtual void InterstitialAdClosedEvent() = 0;

    virtual void RewardedVideoAdOpenedEvent() = 0;
    virtual void RewardedVideoAdClosedEvent() = 0;
    virtual void RewardedVideoAvailabilityChangedEvent(bool canShowAd) = 0;
    virtual void RewardedVideoAdStartedEvent() = 0;
    virtual void RewardedVideoAdEndedEvent() = 0;
    virtual void RewardedVideoAdRewardedEvent(const AdvertPlacement& placement) = 0;
    virtual void RewardedVideoAdShowFailedEvent(const AdvertError& error) = 0;
    virtual void RewardedVideoAdClickedEvent(const AdvertPlacement& placement) = 0;

protected:
    ~AdvertListener() = default;
};

/// An advert network with rewarded videos and interstitials.
class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;

    /// The listener must last for as long as the game runs.
    virtual void setListener(AdvertListener& listener) = 0;
    /// Whether rewards are reported to the game itself rather than only to a server.
    virtual void setClientSideCallbacks(bool enabled) = 0;
    virtual void initialise(std::string_view applicationKey, std::initializer_list<AdvertUnit> units) = 0;
    virtual void setApplicationPaused(bool paused) = 0;

    /// Each interstitial is loaded by hand and shown once.
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;
};

}  // namespace qx
