/*
 * Locks and frees the play button, and shows a loading indicator if the wait lasts longer than 1.4
 * seconds.
 */
#include "screens/windows/cover.hpp"

#include "platform/ui/button.hpp"

namespace qx {

namespace {

constexpr float kLoadingAfter = 1.4f;

}  // namespace

void Cover::onFirstFrame() {
    // A quick start-up never shows the indicator.
    invoke("ShowLoading", kLoadingAfter, [this] { ShowLoading(); });
}

void Cover::ShowLoading() {
    // EnablePlayButton doesn't cancel the timer; this flag keeps a late call from bringing the
    // indicator back.
    if (showLoading_) loading->setActive(true);
}

void Cover::DisablePlayButton() {
    playBtn->get<Button>()->setInteractable(false);
    showLoading_ = true;
    invoke("ShowLoading", kLoadingAfter, [this] { ShowLoading(); });
}

void Cover::EnablePlayButton() {
    playBtn->get<Button>()->setInteractable(true);
    loading->setActive(false);
    showLoading_ = false;
}

}  // namespace qx
