#pragma once

#include "platform/base/geometry.hpp"
#include "platform/base/random.hpp"

namespace qx {

inline constexpr int kMostCoins = 9;
inline constexpr int kNoExactCoins = -1;

/// What a coin drop holds.
struct CoinAmounts {
    int coinsNumber = 0;
    Vec2 coinsRnd{0};  ///< A coin is worth from x to just under y.
};

/// A boss's drop grows with its index in the level table. An exact sum is split evenly, rounding down.
inline CoinAmounts coinAmounts(Random& random, int levelNo, bool isBoss, bool smallAmaunt, int exactCoins) {
    int count = isBoss ? random.integer(5, kMostCoins) : 3;
    if (exactCoins != kNoExactCoins) {
        count = exactCoins <= 20 ? 2 : 4;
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

}  // namespace qx
