#pragma once

#include <vector>

#include "leveldata/ids.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

struct LevelSetupObject;

/// The block colours and the mobs that a level holds in store.
struct LevelPreview {
    static constexpr std::array kColors{color_id::kBlue,   color_id::kRed,  color_id::kGreen, color_id::kYellow,
                                        color_id::kPurple, color_id::kGrey, color_id::kBlack};

    /// Group k of each holds k + 1 images.
    std::vector<Handle<Object>> blocks;
    std::vector<Handle<Object>> enemies;
    std::vector<Sprite> blocksImages;   ///< In the order of kColors.
    std::vector<Sprite> enemiesImages;  ///< By the mob's number.

    void show(const LevelSetupObject* record) const;
};

}  // namespace qx
