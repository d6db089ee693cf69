#pragma once

#include <string_view>

#include "core/game_manager.hpp"

// Short ways to the root object, which outlives every screen and level.
namespace qx {

class Label;

inline GameManager& game() {
    return *GameManager::inst;
}

inline LevelManager& progress() {
    return *game().levelManager;
}

/// Null outside a level, and after a restart that was refused for want of a life.
template <class Concrete = Level>
Concrete* currentLevel() {
    return game().ReturnCurrentLevel<Concrete>();
}

/// Shows a text of the text table in the language's font.
void showText(Label& label, std::string_view textId);

}  // namespace qx
