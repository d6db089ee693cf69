/*
 * Makes the templates of all the blocks and sorts them into the lists of LevelTemplates.
 * addBlockTemplates pairs each kind with its colours or ids, and the function that it hands to
 * makeTemplate runs buildBlock, which adds the Block, its look and the parts that its kind needs.
 * Towers and balls then go on to armBlock for their weapons. The damage chips are copied out of
 * templates.effects at the start, so effects filled in later would not reach the blocks.
 */
#include "scene/level/block_templates.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/block.hpp"
#include "play/level_templates.hpp"
#include "scene/level/combat_templates.hpp"
#include "scene/looks/block_looks.hpp"
#include "scene/ui_kit/widgets.hpp"

namespace qx {
namespace {

/// What a block needs to stand on the field and be attacked there.
void addWear(Block& block, Template chips) {
    Object& object = block.object();
    Object& overlay = kit::hidden(object.addChild("damage"));
    // No renderer is added to the overlay here, so it has to be dressed before the next line looks
    // one up.
    dressDamageOverlay(overlay, block.type);
    block.damageSprite = overlay.get<SpriteRenderer>();
    block.damageSprites = damageStages(object.engine());
    block.changeDamageEff = chips;
    block.damageEff = kit::hidden(object.addChild("sparks"));
    dressDamageSparks(*block.damageEff);
    block.effectShake = kit::hidden(object.addChild("dust"));
    dressWobbleDust(*block.effectShake);
}

void buildBlock(Object& object, std::string_view kind, std::string_view color, Template chips, int world) {
    object.add<SortingGroup>(SortingLayer::Blocks);
    Block& block = object.add<Block>(kind, color);
    dressBlock(object, kind, color);
    block.effectTrail = kit::hidden(object.addChild("trail"));
    dressDragTrail(*block.effectTrail);
    if (kind == block_kind::kBall) {
        block.blockLight = kit::hidden(object.addChild("light"));
        dressBallLight(*block.blockLight, color);
    } else if (kind != block_kind::kSpecial) {
        addWear(block, chips);
    }
    // armBlock reads the type and colour of the block, so the Block must exist by now. It turns
    // away the balls that have nothing to fire or explode with.
    if (kind == block_kind::kTower || kind == block_kind::kBall) armBlock(block, world);
}

}  // namespace

void addBlockTemplates(LevelTemplates& templates, Engine& engine, int world) {
    // Everything is captured by value because the inner function outlives this call. The views are
    // copied without their text, so kind and color must point to constants, as the ids below do.
    const auto make = [&engine, world, chips = templates.effects.changeDamageEff](std::string_view kind,
                                                                                  std::string_view color) {
        std::string name = std::string(kind) + " block " + std::string(color);
        // A tower's damage is scaled by its world, so towers of different worlds need different
        // names.
        if (kind == block_kind::kTower) name += " of world " + std::to_string(world);
        return BlockTemplate{kind, color, engine.makeTemplate(name, [=](Object& block) {
                                 buildBlock(block, kind, color, chips, world);
                             })};
    };

    // Each pass adds one entry to all three lists, so if they start empty, one index means the
    // same colour in each. That ends with the loop: the extras that follow differ from list to
    // list.
    for (const std::string_view color : color_id::kDrawn) {
        templates.avaliableBlocks.push_back(make(block_kind::kNormal, color));
        templates.avaliableBlocks_strong.push_back(make(block_kind::kStrong, color));
        templates.avaliableBlocks_tower.push_back(make(block_kind::kTower, color));
    }
    templates.blackBlock = make(block_kind::kNormal, color_id::kBlack);
    templates.avaliableBlocks.push_back(make(block_kind::kNormal, color_id::kAll));
    templates.avaliableBlocks_strong.push_back(make(block_kind::kStrong, booster_id::kStrongLine));
    templates.avaliableBlocks_tower.push_back(make(block_kind::kTower, booster_id::kSuperTower));
    templates.avaliableBlocks_tower.push_back(make(block_kind::kTower, color_id::kStar));
    for (const std::string_view ball : ball_id::kEvery)
        templates.avaliableBlocks.push_back(make(block_kind::kBall, ball));
    for (const std::string_view booster : booster_id::kEvery)
        templates.specialBlocks.push_back(make(block_kind::kSpecial, booster));
}

}  // namespace qx
