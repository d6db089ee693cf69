#pragma once

#include <cmath>

namespace qx {

/// The experience level, from 1, that a total has reached.
inline int experienceLevel(int exp) {
    return static_cast<int>(std::sqrt(static_cast<float>(100LL * exp + 625)) + 25) / 50;
}

/// The total at which a level starts.
constexpr int experienceLevelStart(int level) {
    return level * (25 * level - 25);
}

/// The experience between the start of a level and that of the next.
constexpr int experienceLevelSpan(int level) {
    return 50 * level;
}

}  // namespace qx
