#pragma once

#include <vector>

#include "platform/base/random.hpp"
#include "play/level_effects.hpp"
#include "play/mobs/enemies_spawn.hpp"
#include "play/mobs/spawn_pace.hpp"

namespace qx {

/// What a level template holds for its mobs, its boss and its boosters.
struct CombatTemplates {
    /// Every kind of mob. The life given here is that of the mobs that a dead boss leaves behind.
    std::vector<enemiesSpawn> enemiesToSpawn;
    SpawnPace pace;
    /// Not read by play.
    std::vector<spawnTimeOnTurnOptions> enemiesSpawnOnTurn{{15, 100}};
    std::vector<Template> avaliableEnemiesDieEffects;
    Template bossInst = nullptr;
    Template bossHpBar = nullptr;
    std::vector<Template> avaliableBossDieEffects;
    /// Tagged with a booster.
    std::vector<TaggedEffect> specialBlocksEffects;
};

/// One of a list of die effects, never the last of several. Null when there is none.
inline Template pickDieEffect(const std::vector<Template>& effects, Random& random) {
    if (effects.empty()) return nullptr;
    return effects[static_cast<std::size_t>(random.integer(0, static_cast<int>(effects.size()) - 2))];
}

}  // namespace qx
