#pragma once

#include "core/game_manager.hpp"

/// Short ways to the root object, which outlives every screen.
namespace qx {

inline GameManager& game() {
    return *GameManager::inst;
}

inline LevelManager& progress() {
    return *game().levelManager;
}

}  // namespace qx
