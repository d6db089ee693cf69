#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// An effect's template beside the id that its SelfDestruct carries.
struct TaggedEffect {
    std::string_view id;
    Template recipe = nullptr;
};

/// The effects of the field and its blocks. Each removes itself; those that take a block's colour carry a ChangeColor.
struct LevelEffects {
    /// A bonus start block appears.
    Template eff1 = nullptr;
    /// Merges: three in a row, three in a column, a square, four in a row.
    Template eff3Hor = nullptr;
    Template eff3Ver = nullptr;
    Template eff4 = nullptr;
    Template eff4Hor = nullptr;
    Template efffire = nullptr;
    Template starTrail = nullptr;
    Template bgJumpTileOpenEffect = nullptr;
    /// Inside a block, when its damage stage changes.
    Template changeDamageEff = nullptr;
    /// Tagged with a block kind.
    std::vector<TaggedEffect> avaliableBlocksDieEffects;
    /// For "t3_0.8resp", "t3_morecolor" (coloured), "t3_supercolor" and "t2_0.5resp".
    std::vector<Template> bonusEffects;
};

}  // namespace qx
