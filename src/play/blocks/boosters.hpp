#pragma once

#include <string_view>

#include "platform/base/geometry.hpp"

namespace qx {

class Level;

/// Books the use of a booster that was dropped at `coords`: takes it from the inventory, plays its sound and effect,
/// grants its star points and experience, and saves.
void AddSpecialBlockEffect(Level& level, std::string_view id, Vec2 coords);

/// The kill-all strike: a heavy blow to every mob, a quarter of the boss's life, and fire up every open line.
void FireUltimateBullet(Level& level);

}  // namespace qx
