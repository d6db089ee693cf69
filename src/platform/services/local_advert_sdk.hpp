#pragma once

#include <optional>

#include "platform/services/advert_sdk.hpp"
#include "platform/services/answer_queue.hpp"

namespace qx {

/// The card that stands in for an advert.
class AdvertView {
public:
    /// Covers the screen, takes every touch and silences the game until `hide`.
    virtual void show(AdvertUnit unit) = 0;
    /// The whole seconds until a rewarded advert has earned its reward; 0 once it has.
    virtual void showCountdown(int secondsLeft) = 0;
    virtual void hide() = 0;

protected:
    ~AdvertView() = default;
};

/// An advert network without a network: every advert is a card. An interstitial can be closed at once; a rewarded
/// advert pays when it is closed after its countdown, so that nothing it pays for starts behind the card.
class LocalAdvertSdk final : public AdvertSdk {
public:
    enum class Supply { Working, Unavailable, FailsToShow };
    static constexpr int kRewardSeconds = 5;

    /// Without a view, every advert fails to show. The view must last for as long as the game runs.
    void setView(AdvertView& view) { view_ = &view; }
    void setSupply(AdvertUnit unit, Supply supply);
    /// While offline, no advert is available.
    void setOffline(bool offline) { offline_ = offline; }

    /// Once a frame, with unscaled time.
    void update(float seconds);

    /// The player's two moves on the card.
    void click();
    void close();
    bool isShowing() const { return showing_.has_value(); }

    void setListener(AdvertListener& listener) override { listener_ = &listener; }
    void setClientSideCallbacks(bool enabled) override { reportsRewards_ = enabled; }
    void initialise(std::string_view applicationKey, std::initializer_list<AdvertUnit> units) override;
    void setApplicationPaused(bool paused) override { paused_ = paused; }
    void loadInterstitial() override;
    bool isInterstitialReady() const override;
    void showInterstitial() override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo() override;

private:
    struct Unit {
        bool initialised = false;
        Supply supply = Supply::Working;
    };

    Unit& stateOf(AdvertUnit unit) { return unit == AdvertUnit::Interstitial ? interstitial_ : rewarded_; }
    bool hasAdverts(const Unit& unit) const {
        return unit.initialised && unit.supply != Supply::Unavailable && !offline_;
    }
    bool present(AdvertUnit unit);
    void countDown(float seconds);
    void reportAvailability();

    template <class... Parameters, class... Arguments>
    void fire(void (AdvertListener::*event)(Parameters...), const Arguments&... arguments) {
        if (listener_) (listener_->*event)(arguments...);
    }

    AdvertListener* listener_ = nullptr;
    AdvertView* view_ = nullptr;
    AnswerQueue answers_;
    Unit interstitial_;
    Unit rewarded_;
    std::optional<AdvertUnit> showing_;
    float secondsLeft_ = 0;
    bool interstitialLoaded_ = false;
    bool reportedAvailable_ = false;
    bool reportsRewards_ = false;
    bool paused_ = false;
    bool offline_ = false;
};

}  // namespace qx
