#pragma once

#include <optional>

#include "core/progress/records.hpp"

namespace qx {

/// The reward day that opens so many seconds after `lastDay` was granted, if any. A long break starts the days over.
constexpr std::optional<int> nextRewardDay(int lastDay, double secondsPassed) {
    constexpr double kWait = 54000;
    constexpr double kLongestBreak = 110000;
    if (secondsPassed < kWait) return std::nullopt;
    return secondsPassed > kLongestBreak || lastDay >= kRewardDays ? 1 : lastDay + 1;
}

}  // namespace qx
