#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace qx {

class Headless;
class Level;

/// A drag of a queue slot's block onto a column.
struct Move {
    int slot = 0;
    int column = 0;
};

/// Looks at the level and chooses a block that can be lifted and a column for it, or nothing in order to wait.
using Strategy = std::function<std::optional<Move>(const Level&)>;

/// Any block onto any open line. It has a generator of its own, so that the level's draws stay as they are.
Strategy randomStrategy(std::uint64_t seed);

/// Plays by touches and closes tutorial panels, until the level ends or the time is up. Returns the number of drops
/// that the level took.
int runBot(Headless& game, const Strategy& strategy, double seconds);

}  // namespace qx
