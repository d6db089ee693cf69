#include "scene/game_scene.hpp"

#include "platform/engine.hpp"
#include "scene/root_object.hpp"

namespace qx {

void buildGame(Engine& engine) {
    engine.loadScene("Main", [](Engine& game) { addRootObject(game, {}); });
}

}  // namespace qx
