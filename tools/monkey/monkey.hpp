#pragma once

#include <cstdint>
#include <iosfwd>

#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "monkey/watchdog.hpp"
#include "platform/graphics/draw_list.hpp"

namespace qx {

/// One outing of a player without sense. The seed decides the device, the save and every action, alike in all builds.
class Monkey {
public:
    /// With a `trace`, every action is written to it before it is done.
    Monkey(std::uint64_t seed, Tally& tally, std::ostream* trace = nullptr);

    /// Throws Fault.
    void run(int actions);

    Driver& driver() { return driver_; }

private:
    /// What it is up to decides how often it does what.
    enum Mood { kRoaming, kPlaying, kFrantic, kMoodCount };
    struct Action {
        std::string_view name;
        void (Monkey::*perform)();
        int weights[kMoodCount];
    };

    const Action& chooseAction();
    void prepareLaunch();
    Vec2 somewhere();
    Vec2 somethingToHold();
    void lift();
    void note(std::string_view what);

    void tapAnywhere();
    void dragAnywhere();
    void pressAndHold();
    void moveFinger();
    void endTouch();
    void pressButton();
    void dropFromQueue();
    void wait();
    void goAway();
    void jumpClock();
    void switchNetwork();
    void relaunch();

    Random random_;
    Tally& tally_;
    std::ostream* trace_;
    Driver driver_;
    DrawList drawList_;
    Strategy skill_;  ///< In some outings it knows how to play, so that it also wins the hard levels.
    Mood mood_ = kRoaming;
    std::optional<Vec2> finger_;  ///< Where it is held down.
};

}  // namespace qx
