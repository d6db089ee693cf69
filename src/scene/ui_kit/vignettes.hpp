#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

/// Small scenes that several windows show.
namespace qx::vignette {

/// A rig spells its drawing order out in sorting orders, but the canvas goes by hierarchy alone.
/// This sorts the one by the other, and returns the backmost order on or below the object.
int arrangeByOrder(Object& object);

/// A mob with the rig that it has in a level, playing one of its states. `size` is that of a cell.
Object& mob(Object& parent, int number, Vec2 at, float size, std::string_view state = "Stay");
/// A beaten mob, swaying under a ring of stars.
Object& dizzyMob(Object& parent, std::string_view sprite, Vec2 at, float size);
/// The waving gardener, 450 units wide at scale 1.
Object& hero(Object& parent, Vec2 at, float scale);
/// Three gleaming coins, 240 units wide.
Object& coins(Object& parent, Vec2 at);

}  // namespace qx::vignette
