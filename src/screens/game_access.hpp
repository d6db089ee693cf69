#pragma once

#include "core/root_access.hpp"

/// The screens' short ways to the root object, which outlives them.
namespace qx {

class Label;
class Level;

/// Null outside a level, and after a restart that was refused for want of a life.
Level* currentLevel();

void saveGame();

/// Shows a text of the text table in the language's font.
void showText(Label& label, std::string_view textId);

}  // namespace qx
