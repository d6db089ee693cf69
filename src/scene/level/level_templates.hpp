#pragma once

#include <functional>
#include <vector>

#include "core/playable_level.hpp"

namespace qx {

class LevelScreens;

/// The level template of each world. `screens` is asked whenever a level is made, so they may be built later.
std::vector<LevelTemplate> levelTemplates(Engine& engine, const std::function<LevelScreens&()>& screens);

}  // namespace qx
