#pragma once

namespace qx {

class Engine;
struct LevelTemplates;

/// Fills in every block, strong block, tower, ball and booster. The effects must be there already.
void addBlockTemplates(LevelTemplates& templates, Engine& engine);

}  // namespace qx
