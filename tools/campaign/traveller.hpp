#pragma once

#include <optional>
#include <string_view>

#include "drive/driver.hpp"
#include "monkey/watchdog.hpp"

namespace qx {

/// A player who goes through the game by touches alone. Whatever keeps them from going on is a Fault.
class Traveller {
public:
    /// Launches a new game and goes to the map.
    Traveller(std::uint64_t seed, Tally& tally);

    Driver& driver() { return game_; }
    /// The first entry that is open and not yet won.
    static std::optional<int> nextEntry();

    /// From the map into the level, after waiting for a life if there is none.
    void enter(int index);
    /// Plays the level to its end and goes back to the map. Without `inEarnest` the mobs are left to walk.
    void playOut(bool inEarnest);
    /// Kills the game where it stands, launches it again and goes to the map. Nothing won may be lost.
    void relaunch();
    /// Looks at the ladder, comes back and waits until the map is at rest.
    void rest();

private:
    void launch();
    void backToMap();
    bool tapIfThere(std::string_view button);

    Driver game_;
    Tally& tally_;
};

}  // namespace qx
