#include "screens/windows/cover.hpp"

#include "platform/ui/button.hpp"

namespace qx {

void Cover::onFirstFrame() {
    // A quick start-up never shows the indicator.
    invoke("ShowLoading", 1.4f, [this] { ShowLoading(); });
}

void Cover::ShowLoading() {
    if (showLoading_) loading->setActive(true);
}

void Cover::EnablePlayButton() {
    playBtn->get<Button>()->setInteractable(true);
    loading->setActive(false);
    showLoading_ = false;
}

}  // namespace qx
