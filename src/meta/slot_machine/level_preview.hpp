#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

struct LevelSetupObject;

/// The block colours and the mobs that a level holds in store.
struct LevelPreview {
    /// Group k of each holds k + 1 images.
    std::vector<Handle<Object>> blocks;
    std::vector<Handle<Object>> enemies;
    std::vector<Sprite> blocksImages;   ///< In the order of color_id::kDrawn.
    std::vector<Sprite> enemiesImages;  ///< By the mob's number.

    void show(const LevelSetupObject* record) const;
};

}  // namespace qx
