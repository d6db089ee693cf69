#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"

namespace qx {

class Engine;

/// By bonusPictureIndex.
std::vector<Sprite> bonusPictures(Engine& engine);

}  // namespace qx
