#pragma once

#include "core/game_manager.hpp"
#include "core/level_manager.hpp"

/// The screens' short ways to the root object, which outlives them.
namespace qx {

class Label;
class Level;

inline GameManager& game() {
    return *GameManager::inst;
}

inline LevelManager& progress() {
    return *game().levelManager;
}

/// Null outside a level, and after a restart that was refused for want of a life.
Level* currentLevel();

void saveGame();

/// Shows a text of the text table in the language's font.
void showText(Label& label, std::string_view textId);

}  // namespace qx
