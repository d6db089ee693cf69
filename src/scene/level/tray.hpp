#pragma once

#include "platform/base/geometry.hpp"

namespace qx {

class Object;
struct LevelScenery;
struct LevelWorld;

/// The tray's body, from the middle of its row of slots, in sixths of the field's width.
inline constexpr Rect kCabinet{{-3.375f, -1.48f}, {3.375f, 0.55f}};

/// Builds the machine that holds the queue, as a child of the level's background, and enters its parts in `scenery`.
void addTray(Object& bg, LevelScenery& scenery, const LevelWorld& world);

}  // namespace qx
