#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/show_popup.hpp"
#include "screens/windows/cover.hpp"
#include "screens/windows/yes_no_window.hpp"

namespace qx {
namespace {

void ask(Object& window, std::string_view question) {
    window.get<YesNoWindow>()->yesFunction = question;
    // Hidden first, so that a window that is still open lays itself out for the new question.
    window.setActive(false);
    window.setActive(true);
    game().PlaySound(sound_id::kClick);
}

}  // namespace

void Ui::EnablePlayButton() {
    auto& cover = *mainMenuWindow->get<Cover>();
    cover.EnablePlayButton();
    cover.SetLangButton();
}

void Ui::DisablePlayButton() {
    mainMenuWindow->get<Cover>()->DisablePlayButton();
}

void Ui::showLoginButton(bool shown) {
    mainMenuWindow->get<Cover>()->loginBtn->setActive(shown);
}

void Ui::ChangeLanguage(std::string_view toWhat) {
    game().ChangeLanguage(toWhat);
    mainMenuWindow->get<Cover>()->SetLangButton();
}

void Ui::ShowAbout(bool show) {
    aboutWindow->setActive(show);
    game().PlaySound(sound_id::kClick);
}

void Ui::OpenURL(std::string_view what) {
    if (what == link_id::kSocial) engine().system().openUrl(links.social);
    if (what == link_id::kMaker) engine().system().openUrl(links.maker);
    if (what == link_id::kPolicy) engine().system().openUrl(links.policy);
}

void Ui::ShowRate() {
    ask(*rateWindow, YesNoWindow::kRateQuestion);
}

void Ui::ShowYesNo(std::string_view question) {
    ask(*yesnoWindow, question);
}

void Ui::showNotice(std::string_view notice) {
    // Shown from the next frame, once the screen that the caller may be opening stands.
    notices_.emplace_back(notice);
}

void Ui::withdrawNotice(std::string_view notice) {
    std::erase(notices_, notice);
    YesNoWindow& window = *yesnoWindow->get<YesNoWindow>();
    if (!yesnoWindow->activeSelf() || window.yesFunction != notice) return;
    window.yesFunction.clear();
    yesnoWindow->setActive(false);
    if (pausedForNotice_) pause(false);
}

void Ui::onFrame(float /*deltaTime*/) {
    if (!notices_.empty() && !yesnoWindow->activeSelf()) showWaitingNotice();
}

void Ui::showWaitingNotice() {
    // A level stands still while the player reads; the notice's button ends the pause, as it does any other.
    const Level* level = stat == screen_id::kLevel && tmpStat == stat ? currentLevel() : nullptr;
    pausedForNotice_ = level && !level->gameEnded && !pauseWindow->activeSelf();
    if (pausedForNotice_) pause(true, /*withWindow=*/false);
    shownNotice_ = notices_.front();
    notices_.pop_front();
    engine().log("Notice: " + shownNotice_);
    ShowYesNo(shownNotice_);
}

void Ui::ShowPopup(Vec2 pos, std::string_view text) {
    popup->setActive(true);
    const BubblePlace place =
        placeBubble(pos, popup->transform.size.x * canvas->scaleFactor(), static_cast<int>(engine().screenSize().x));
    popup->find<Image>()->transform().localScale = {place.mirrored ? -1 : 1, 1};
    popup->transform.setPosition(place.position);

    Label& label = *popup->find<Label>();
    showText(label, text);
    // A booster's description begins with the line break that the shop needs.
    if (label.text().starts_with('\n')) label.setText(label.text().substr(1));
}

void Ui::HidePopup() {
    popup->setActive(false);
}

}  // namespace qx
