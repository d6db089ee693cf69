#include "screens/windows/win_window.hpp"

#include "platform/ui/label.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr int kBonus = 20;

}  // namespace

void WinWindow::Init(bool showAll) {
    for (const Handle<Object>& part : {hand, texts, ads_btn}) part->setActive(showAll);
    bonus_txt->setText('+' + std::to_string(kBonus));
    if (showAll) Ui::inst->addingCoins += kBonus;
}

void WinWindow::ChangeBonusText() {
    bonus_txt->setText('+' + std::to_string(2 * kBonus));
    ads_btn->setActive(false);
    Ui::inst->addingCoins += kBonus;
}

}  // namespace qx
