#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"
#include "play/blocks/block_template.hpp"
#include "play/combat/combat_templates.hpp"
#include "play/level_effects.hpp"

namespace qx {

/// One set of field sprites.
struct TilesVariants {
    std::vector<Sprite> bgTiles;
    /// Of the queue row.
    std::vector<Sprite> bgRedTiles;
    std::vector<Sprite> stopLines;
    /// The danger overlay, pointing down.
    Sprite arrow = nullptr;
    Sprite highlight = nullptr;
    /// Marks of the boss's path.
    std::vector<Sprite> bossTiles;
};

/// All that the levels of one world are made from.
struct LevelTemplates {
    Template bgTile = nullptr;
    std::vector<Template> bgJumpTiles;
    Template stopLine = nullptr;
    std::vector<TilesVariants> tilesVariants;

    /// What a queue can offer: plain blocks, the wild block and balls.
    std::vector<BlockTemplate> avaliableBlocks;
    /// One for each colour, the super tower and the star.
    std::vector<BlockTemplate> avaliableBlocks_tower;
    /// One for each colour, and that of the "strongLine" booster.
    std::vector<BlockTemplate> avaliableBlocks_strong;
    BlockTemplate blackBlock;
    /// The boosters, as they wait in the queue.
    std::vector<BlockTemplate> specialBlocks;

    LevelEffects effects;
    CombatTemplates combat;
};

}  // namespace qx
