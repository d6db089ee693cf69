#pragma once

#include "headless/headless.hpp"

namespace qx {

/// The whole game without a window, launched and standing on its cover before the first frame.
class Driver : public Headless {
public:
    explicit Driver(HeadlessOptions initial = {});

    /// Ends the game as a killed process would, without a last save, and launches it again.
    void relaunch();
};

}  // namespace qx
