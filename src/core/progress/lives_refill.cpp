/*
 * Turns the time since savedTime into lives, changing Progress in place. Time counts from the
 * start of the life being earned: whole periods become lives, and the rest goes back into the
 * timer.
 */
#include "core/progress/lives_refill.hpp"

#include <cmath>

#include "core/progress/progress.hpp"

namespace qx {

std::optional<RefillReport> refillLives(Progress& progress, double now) {
    const double since = progress.savedTime == 0 ? now : progress.savedTime;
    // Moved on even when lives are full, so time spent at the maximum earns nothing later.
    progress.savedTime = now;
    if (progress.life >= progress.maxLife) return std::nullopt;

    const double period = progress.maxLifeTimer;
    const double timePassed = now - since + period - progress.lifeTimer;
    // A clock set back gives no time, and takes none of what the timer counted before.
    if (now < since) return RefillReport{timePassed, since};
    if (timePassed >= period * (progress.maxLife - progress.life)) {
        progress.life = progress.maxLife;
        progress.lifeTimer = progress.maxLifeTimer;
    } else if (timePassed >= 0) {
        // With a period of 900, a timer at 300 and 1000 seconds gone, timePassed is 1600: one
        // life, and 200 seconds left on the timer.
        progress.life += static_cast<int>(timePassed) / progress.maxLifeTimer;
        progress.lifeTimer = static_cast<int>(period - std::fmod(timePassed, period));
    }
    return RefillReport{timePassed, since};
}

}  // namespace qx
