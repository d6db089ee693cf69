#include "core/progress/boss_reward.hpp"

#include "platform/base/random.hpp"

namespace qx {
namespace {

constexpr int kPicks = 3;
/// A draw above this earns a second draw, of one or two.
constexpr float kSecondDrawAbove = 0.62f;

}  // namespace

std::vector<InAppItems> drawBossReward(Random& random) {
    std::vector<InAppItems> candidates;
    for (const std::string_view id : booster_id::kEvery)
        candidates.push_back(
            {.id = std::string(id), .num = random.value() > kSecondDrawAbove ? random.integer(1, 2) : 1});

    std::vector<InAppItems> picks;
    while (std::ssize(picks) < kPicks) {
        const auto pick = candidates.begin() + random.integer(0, static_cast<int>(candidates.size()) - 1);
        picks.push_back(*pick);
        candidates.erase(pick);
    }
    return picks;
}

}  // namespace qx
