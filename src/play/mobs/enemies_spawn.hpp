#pragma once

#include <utility>

#include "leveldata/level_setup_object.hpp"
#include "platform/scene/object.hpp"

namespace qx {

/// One kind of mob in a running level: a schedule entry together with the template that it spawns.
struct enemiesSpawn : EnemyToSpawn {
    enemiesSpawn() = default;
    /// Takes the template and id of `kind`, and all else from the level's entry.
    enemiesSpawn(const enemiesSpawn& kind, EnemyToSpawn entry) : EnemyToSpawn(std::move(entry)), enemy(kind.enemy) {
        id = kind.id;
    }

    Template enemy = nullptr;

    bool inForceAt(int globalTurn) const { return startingFromTurn <= globalTurn && globalTurn <= toTurn; }
};

}  // namespace qx
