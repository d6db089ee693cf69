#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "drive/level_hand.hpp"

namespace qx {

class Headless;
class Level;

/// A drag of a queue slot's block onto a column.
struct Move {
    int slot = 0;
    int column = 0;
    double seconds = kFlickTime;
};

/// Looks at the level and chooses a block that can be lifted and a column for it, or nothing in order to wait.
using Strategy = std::function<std::optional<Move>(const Level&)>;

/// Any block onto any open line. It has a generator of its own, so that the level's draws stay as they are.
Strategy randomStrategy(std::uint64_t seed);

/// Builds towers and shields them, crushes mobs that get through, and aims balls. It knows only what is on the screen,
/// and each drag takes it `dragTime` seconds.
Strategy skilledStrategy(double dragTime = 0.8);

/// Stands in for a person: the skilled strategy at half the speed, with one drop in five made at random.
Strategy casualStrategy(std::uint64_t seed);

/// Plays by touches and closes tutorial panels, until the level ends or the time is up. Returns the number of drops
/// that the level took.
int runBot(Headless& game, const Strategy& strategy, double seconds);

}  // namespace qx
