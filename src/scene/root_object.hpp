#pragma once

#include <vector>

#include "core/playable_level.hpp"

namespace qx {

/// Adds the root object with the services, and under it the sound and advert objects. It must be the scene's first.
Object& addRootObject(Engine& engine, std::vector<LevelTemplate> levelTemplates);

}  // namespace qx
