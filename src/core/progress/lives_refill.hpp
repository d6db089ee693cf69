#pragma once

#include <optional>

namespace qx {

struct Progress;

/// What a refill went by, for the log.
struct RefillReport {
    double timePassed = 0;  ///< Since the life being earned began to count.
    double since = 0;       ///< The saved time that it was counted from.
};

/// Grants the lives earned between `savedTime` and `now` as if the life timer had kept running, and moves `savedTime`
/// on. A clock that was set back earns nothing and leaves the lives and the timer as they were. Reports nothing when
/// lives were already full.
std::optional<RefillReport> refillLives(Progress& progress, double now);

}  // namespace qx
