/*
 * Forwards to the root object and the save system; a label gets its font before its text on each
 * call.
 */
#include "screens/game_access.hpp"

#include "platform/ui/label.hpp"
#include "play/level.hpp"

namespace qx {

Level* currentLevel() {
    return game().ReturnCurrentLevel();
}

void saveGame() {
    SaveSystem::SaveGame();
}

void showText(Label& label, std::string_view textId) {
    label.setFont(progress().fontAsset);
    label.setText(game().GetText(textId));
}

}  // namespace qx
