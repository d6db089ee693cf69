#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "drive/grid_watch.hpp"
#include "platform/scene/component.hpp"

namespace qx {

class Driver;

/// Something that must never happen to a player.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// How often each thing was seen or done.
using Tally = std::map<std::string, long>;

/// Looks at the game in every step. Throws Fault for a broken grid, a negative count, or a log line about something
/// that is missing. It uses the log up, and counts the screens and levels that it sees.
class Watchdog final : public Component {
public:
    Watchdog(Driver& game, Tally& tally) : game_(game), tally_(tally) {}

    void onFrame(float deltaTime) override;

private:
    void readLog();
    void watchLevel();

    Driver& game_;
    Tally& tally_;
    GridWatch grid_;
    Handle<Component> level_;
    std::string screen_;
};

}  // namespace qx
