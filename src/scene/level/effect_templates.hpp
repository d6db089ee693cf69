#pragma once

#include <string_view>

#include "play/level_effects.hpp"
#include "scene/looks/effect_looks.hpp"

namespace qx {

/// An effect that removes itself when it has played, and whose tinted parts can take a block's colour.
/// `id` tags it with the block kind or booster that it is for.
Template effectTemplate(Engine& engine, Effect effect, std::string_view id = {});

LevelEffects levelEffects(Engine& engine);

}  // namespace qx
