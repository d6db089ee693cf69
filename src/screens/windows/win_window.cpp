/*
 * Adds 20 gold for a win, and 20 more after the advert, keeping addingCoins in step with the gold.
 */
#include "screens/windows/win_window.hpp"

#include "core/root_access.hpp"
#include "platform/ui/label.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr int kBonus = 20;

}  // namespace

void WinWindow::Init(bool showAll) {
    for (const Handle<Object>& part : {hand, texts, ads_btn}) part->setActive(showAll);
    bonus_txt->setText('+' + std::to_string(kBonus));
    if (showAll) grantBonus();
}

void WinWindow::ChangeBonusText() {
    // The label shows the total of 40, but only 20 are added here, because Init has granted the
    // rest.
    bonus_txt->setText('+' + std::to_string(2 * kBonus));
    ads_btn->setActive(false);
    grantBonus();
    SaveSystem::SaveGame();
}

void WinWindow::grantBonus() {
    progress().gold += kBonus;
    Ui::inst->addingCoins += kBonus;
}

}  // namespace qx
