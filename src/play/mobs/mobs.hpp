#pragma once

#include <string_view>
#include <vector>

#include "play/mobs/enemies_spawn.hpp"
#include "play/mobs/enemy.hpp"

namespace qx {

class Level;

/// The mobs on a level's field, and their deaths.
class Mobs {
public:
    explicit Mobs(Level& level) : level_(level) {}

    /// The living mobs, oldest first. Walk a copy if the loop can remove one.
    std::vector<Handle<Enemy>> mobsArray;
    int enemiesKilled = 0;
    int enemiesTotal = 0;

    /// The living mob with that id in the grid, or null.
    Enemy* find(int id) const;
    /// The mob in that cell, or null.
    Enemy* at(int row, int column) const;

    /// Gives a cell to a new mob of that kind, with a size and pace of its own. Its picture starts at `position`.
    Enemy& add(const enemiesSpawn& kind, int row, int column, Vec2 position);
    /// Takes a mob off the field at once and off the screen after `delay`. Whatever removed it, it counts as killed,
    /// once. Null is ignored.
    void removeMob(Enemy* mob, float delay);
    /// Takes off a mob that a red line sweeps from its column. Unless a boss brought it, it goes back to those still
    /// to come, so that it walks in again after a continue. Null and mobs already removed are ignored.
    void sweepAway(Enemy* mob);

    /// An attacking mob is brought to the front.
    void ChangeEnemyAnimation(Enemy& mob, std::string_view animation);
    void stayAll();

private:
    void addMobDieEffect(Enemy& mob);

    Level& level_;
};

}  // namespace qx
