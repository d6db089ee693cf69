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

/// How far a total has come within its level.
inline int experienceWithinLevel(int exp) {
    return exp - experienceLevelStart(experienceLevel(exp));
}

/// Every third level is rewarded with gold, and the others with a picture.
constexpr bool paysGold(int level) {
    return level % 3 == 0;
}

constexpr int rewardGold(int level) {
    return 50 * level + 100;
}

/// Counted from 0 over the levels that pay no gold.
constexpr int rewardPicture(int level) {
    return level - 1 - level / 3;
}

}  // namespace qx
