#pragma once

#include <vector>

#include "platform/base/geometry.hpp"
#include "platform/base/random.hpp"

namespace qx {

inline constexpr int kMostCoins = 9;
inline constexpr int kNoExactCoins = -1;

/// How many coins bring an exact sum.
constexpr int exactCoinCount(int gold) {
    return gold <= 20 ? 2 : 4;
}

/// What a coin drop holds.
struct CoinAmounts {
    int coinsNumber = 0;
    Vec2 coinsRnd{0};  ///< A coin is worth from x to just under y.
};

/// A boss's drop grows with its index in the level table. An exact sum is split evenly, rounding down.
inline CoinAmounts coinAmounts(Random& random, int levelNo, bool isBoss, bool smallAmaunt, int exactCoins) {
    int count = isBoss ? random.integer(5, kMostCoins) : 3;
    if (exactCoins != kNoExactCoins) {
        count = exactCoinCount(exactCoins);
        const int each = exactCoins / count;
        return {count, Vec2(static_cast<float>(each))};
    }
    const auto share = [&](int base) { return static_cast<float>(5 * levelNo + base) / static_cast<float>(count); };
    const float upper = share(isBoss ? 200 : 15);
    const Vec2 worth(share(isBoss ? 180 : 5), upper + upper * 0.35f);
    return {count, !isBoss && smallAmaunt ? worth / 2.f : worth};
}

inline int drawCoinWorth(Random& random, Vec2 coinsRnd) {
    return random.integer(static_cast<int>(coinsRnd.x), static_cast<int>(coinsRnd.y) - 1);
}

/// The worth of each coin of a boss's drop, drawn when the boss is beaten: the drop only shows what was granted then.
inline std::vector<int> drawBossDrop(Random& random, int levelNo) {
    const CoinAmounts amounts = coinAmounts(random, levelNo, true, false, kNoExactCoins);
    std::vector<int> worths(static_cast<std::size_t>(amounts.coinsNumber));
    for (int& worth : worths) worth = drawCoinWorth(random, amounts.coinsRnd);
    return worths;
}

/// Gold already granted, in the coins that bring it to the label: they add up to it, the last one picked takes what is
/// left over.
inline std::vector<int> splitIntoCoins(int gold) {
    const int count = exactCoinCount(gold);
    std::vector<int> worths(static_cast<std::size_t>(count), gold / count);
    worths.front() += gold % count;  // Picked last.
    return worths;
}

}  // namespace qx
