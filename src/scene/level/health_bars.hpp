#pragma once

#include "platform/scene/object.hpp"

namespace qx {

/// A hidden bar over a mob whose head ends that far above its origin.
Object& addMobHpBar(Object& mob, float headHeight);

/// The boss's countdown and life, in world units.
Template bossHpBarTemplate(Engine& engine);

}  // namespace qx
