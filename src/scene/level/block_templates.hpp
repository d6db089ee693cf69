#pragma once

namespace qx {

class Engine;
struct LevelTemplates;

/// Fills in every block, strong block, tower, ball and booster of a world, 0 to 2. The effects must be there already.
void addBlockTemplates(LevelTemplates& templates, Engine& engine, int world);

}  // namespace qx
