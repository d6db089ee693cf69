/*
 * Plays the part of an advert network with a card on the screen, and reports to the listener as a
 * remote one would. Load results and failures to show go through the answer queue and arrive in a
 * later update, while a successful show, a click and a close fire their events at once. At most
 * one advert shows at a time, held in showing_, and the rewarded countdown advances only in
 * update.
 */
#include "platform/services/local_advert_sdk.hpp"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

AdvertError nothingToLoad() {
    return {1, "no advert is available"};
}

AdvertError cannotShow() {
    return {2, "the advert could not be shown"};
}

AdvertPlacement placement() {
    return {1, "reward"};
}

}  // namespace

void LocalAdvertSdk::setSupply(AdvertUnit unit, Supply supply) {
    stateOf(unit).supply = supply;
}

void LocalAdvertSdk::initialise(std::string_view /*applicationKey*/, std::initializer_list<AdvertUnit> units) {
    for (const AdvertUnit unit : units) stateOf(unit).initialised = true;
}

void LocalAdvertSdk::update(float seconds) {
    answers_.deliver();
    reportAvailability();
    // A pause stops the countdown but not the queued answers or the availability report.
    if (showing_ == AdvertUnit::RewardedVideo && secondsLeft_ > 0 && !paused_) countDown(seconds);
}

void LocalAdvertSdk::loadInterstitial() {
    answers_.post([this] {
        // Supply is judged when the answer is delivered, not when the load was requested, so going
        // offline in between makes the load fail.
        interstitialLoaded_ = hasAdverts(interstitial_);
        if (interstitialLoaded_)
            fire(&AdvertListener::InterstitialAdReadyEvent);
        else
            fire(&AdvertListener::InterstitialAdLoadFailedEvent, nothingToLoad());
    });
}

bool LocalAdvertSdk::isInterstitialReady() const {
    return interstitialLoaded_ && hasAdverts(interstitial_) && !isShowing();
}

void LocalAdvertSdk::showInterstitial() {
    const bool shown = isInterstitialReady() && present(AdvertUnit::Interstitial);
    // Cleared only after the readiness test above has read it. A failed attempt uses up the loaded
    // advert too, so another load is needed either way.
    interstitialLoaded_ = false;
    if (!shown) return answers_.post([this] { fire(&AdvertListener::InterstitialAdShowFailedEvent, cannotShow()); });
    fire(&AdvertListener::InterstitialAdOpenedEvent);
    fire(&AdvertListener::InterstitialAdShowSucceededEvent);
}

bool LocalAdvertSdk::isRewardedVideoAvailable() const {
    return hasAdverts(rewarded_) && !isShowing();
}

void LocalAdvertSdk::showRewardedVideo() {
    if (!isRewardedVideoAvailable() || !present(AdvertUnit::RewardedVideo))
        return answers_.post([this] { fire(&AdvertListener::RewardedVideoAdShowFailedEvent, cannotShow()); });
    secondsLeft_ = kRewardSeconds;
    view_->showCountdown(kRewardSeconds);
    fire(&AdvertListener::RewardedVideoAdOpenedEvent);
    fire(&AdvertListener::RewardedVideoAdStartedEvent);
}

void LocalAdvertSdk::click() {
    if (showing_ == AdvertUnit::Interstitial) fire(&AdvertListener::InterstitialAdClickedEvent);
    if (showing_ == AdvertUnit::RewardedVideo) fire(&AdvertListener::RewardedVideoAdClickedEvent, placement());
}

void LocalAdvertSdk::close() {
    // Cleared before any event fires, so a listener may show the next advert from inside its
    // handler, and a second close does nothing.
    const std::optional<AdvertUnit> closed = std::exchange(showing_, std::nullopt);
    if (!closed) return;
    view_->hide();
    // At once rather than a frame later, or a touch could reach the screen that these events are about to change.
    if (closed == AdvertUnit::Interstitial) return fire(&AdvertListener::InterstitialAdClosedEvent);
    // The reward comes before the closed event. Closing with time left on the countdown gives only
    // the closed event.
    if (secondsLeft_ <= 0 && reportsRewards_) fire(&AdvertListener::RewardedVideoAdRewardedEvent, placement());
    fire(&AdvertListener::RewardedVideoAdClosedEvent);
}

bool LocalAdvertSdk::present(AdvertUnit unit) {
    // FailsToShow differs from Unavailable here: the advert counts as available, yet showing it
    // fails.
    if (!view_ || stateOf(unit).supply != Supply::Working) return false;
    showing_ = unit;
    view_->show(unit);
    return true;
}

void LocalAdvertSdk::countDown(float seconds) {
    const float shownBefore = std::ceil(secondsLeft_);
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f);
    // The card changes only when the rounded-up second drops: from 4.01 to 3.99 it goes from 5 to
    // 4, while from 4.9 to 4.8 it stays at 5.
    if (const float shown = std::ceil(secondsLeft_); shown < shownBefore) view_->showCountdown(static_cast<int>(shown));
    // Reached once per advert, as update stops calling once the time is at 0.
    if (secondsLeft_ <= 0) fire(&AdvertListener::RewardedVideoAdEndedEvent);
}

void LocalAdvertSdk::reportAvailability() {
    const bool available = isRewardedVideoAvailable();
    // Polled each frame but fired only on a change. It starts as false, so the first report comes
    // when a video becomes available; a showing advert counts as unavailable.
    if (std::exchange(reportedAvailable_, available) != available)
        fire(&AdvertListener::RewardedVideoAvailabilityChangedEvent, available);
}

}  // namespace qx
