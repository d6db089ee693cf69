#pragma once

#include <vector>

#include "core/progress/records.hpp"

namespace qx {

class Random;

/// Three different boosters, one or two of each.
std::vector<InAppItems> drawBossReward(Random& random);

}  // namespace qx
