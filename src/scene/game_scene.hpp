#pragma once

namespace qx {

class Engine;

/// Loads the game's one scene into an engine.
void buildGame(Engine& engine);

}  // namespace qx
