#pragma once

#include <span>

#include "drive/skilled/sketch.hpp"
#include "play/boss/boss_path.hpp"

namespace qx::skilled {

/// Says how good a field looks, in points. A well placed tower is worth about 100.
class Judge {
public:
    /// The level must outlive it.
    explicit Judge(const Level& level);

    float operator()(const Sketch& sketch) const;

private:
    float blocks(const Sketch& sketch) const;
    /// The share of the mobs' gathering places that a tower reaches.
    float reachOverMobs(const Sketch& sketch, int row, int column) const;
    /// How long a tower will fire at the boss, 1 being a good long time.
    float reachOverBoss(const Sketch& sketch, int row, int column) const;

    /// The boss's way from its head on; empty without a boss.
    std::span<const gameFieldItem> bossWay_;
};

}  // namespace qx::skilled
