#pragma once

#include <span>
#include <string_view>

namespace qx {

class Driver;

/// One of the scenes that cost the most to step and draw.
struct BusyScene {
    std::string_view name;
    /// Takes a game from its launch into the scene.
    void (*stage)(Driver& driver);
    /// Called before each step. It queues what a restless finger does next, and returns false once the scene is over.
    bool (*play)(Driver& driver);
};

std::span<const BusyScene> busyScenes();

/// Takes a game from its launch to the cover of a player who is well into the second map.
void stageLateCover(Driver& driver);

/// The place in the level table of the level with that setup id.
int levelIndex(std::string_view levelSetupId);

}  // namespace qx
