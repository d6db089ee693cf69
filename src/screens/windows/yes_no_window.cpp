/*
 * Shows the text whose id is in yesFunction; that id also decides which buttons appear and what a
 * yes does.
 */
#include "screens/windows/yes_no_window.hpp"

#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/ui/label.hpp"
#include "screens/ui.hpp"

namespace qx {

void YesNoWindow::onEnable() {
    const bool isQuestion = yesFunction == kExitLevelQuestion || yesFunction == kRateQuestion;
    yesBtn->setActive(isQuestion);
    noBtn->setActive(isQuestion);
    if (okBtn) okBtn->setActive(!isQuestion);
    Label& label = *txt->get<Label>();
    label.setFont(progress().fontAsset);
    label.setText(game().GetTextOrSentence(yesFunction));
}

void YesNoWindow::OnYesClick() {
    if (yesFunction == kExitLevelQuestion) Ui::inst->ChangeStatBack();
    if (yesFunction == kRateQuestion) engine().system().openUrl(Ui::inst->links.storePage);
    // Has to come last, since close() clears the id that the lines above compare.
    close();
}

void YesNoWindow::OnCloseClick() {
    close();
    Ui::inst->pause(false);
}

void YesNoWindow::close() {
    // With the id gone, another call of OnYesClick would neither leave the level nor open the
    // store page.
    yesFunction.clear();
    object().setActive(false);
}

}  // namespace qx
