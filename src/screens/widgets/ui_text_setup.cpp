/*
 * Puts a text from the table, in the current font, into a label at the first frame and, if asked
 * to, at later enablings.
 */
#include "screens/widgets/ui_text_setup.hpp"

#include "core/root_access.hpp"
#include "platform/ui/label.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "screens/ui.hpp"

namespace qx {

void UiTextSetup::onEnable() {
    // The first filling waits for the first frame, by which the font has been picked.
    if (refreshOnEnable && started()) DoSetup();
}

void UiTextSetup::DoSetup() {
    // Under Chinese such a label keeps both its font and its text.
    if (changeOnlyIfNotChinaLanguage && game().isChinaLanguage) return;
    if (!labelText) labelText = object().find<Label>();
    labelText->setFont(progress().fontAsset);
    labelText->setText(content());
}

std::string UiTextSetup::content() const {
    if (textId == kDebugLevelName) {
        // Outside the level screen, or with no level running, the label is emptied.
        const Level* level = Ui::inst->stat == screen_id::kLevel ? currentLevel() : nullptr;
        return level ? game().GetText("level") + ": " + level->plan().levelSetupId : "";
    }
    std::string text = game().GetText(textId);
    // The number shown comes from returnLevelOrderNumber, not straight from currentLevelNo.
    if (addLevelNumber) text += ' ' + std::to_string(progress().returnLevelOrderNumber(game().currentLevelNo));
    return text;
}

}  // namespace qx
