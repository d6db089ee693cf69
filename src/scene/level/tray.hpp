#pragma once

namespace qx {

class Object;
struct LevelScenery;

/// Builds the machine that holds the queue, as a child of the level's background, and enters its parts in `scenery`.
void addTray(Object& bg, LevelScenery& scenery);

}  // namespace qx
