/*
 * Holds a level's data and collaborators as plain members, so that they live and die together.
 * Each collaborator gets only the level and finds the others through its accessors.
 */
#pragma once

// A level with all its collaborators. Include it where most of them are needed; elsewhere, include those in use.

#include "play/blocks/block_queue.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/lines.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/level_input.hpp"
#include "play/level_plan.hpp"
#include "play/level_scenery.hpp"
#include "play/mobs/mob_spawner.hpp"
#include "play/mobs/mobs.hpp"
#include "play/staging/tutorial.hpp"
#include "play/star_progress.hpp"

namespace qx {

struct Level::Parts {
    Parts(Level& owner, LevelScenery builtWith) : level(owner), scenery(std::move(builtWith)) {}

    // Members are built in the order they are declared, so level must stay first: the initialisers
    // below read it. Destruction runs in reverse, which means the plan, geometry and field outlive
    // the collaborators declared after them.
    Level& level;
    LevelScenery scenery;
    LevelPlan plan;
    FieldGeometry geometry;
    Field field;
    Tiles tiles{level};
    Lines lines{level};
    DepthOrder depth{level};
    FieldBlocks blocks{level};
    BlockQueue queue{level};
    LevelInput input{level};
    StarProgress stars{level};
    Tutorial tutorial{level};
    Mobs mobs{level};
    MobSpawner spawner{level};
    BossFight boss{level};
};

}  // namespace qx
