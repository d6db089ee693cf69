#pragma once

#include <span>
#include <string_view>

namespace qx {

/// What a reel stops on.
enum class Symbol { Lose, Win, Luck };

/// The gold price of a spin: it rises with the level's paid spins, up to a cap that rises with the level's number.
constexpr int spinPrice(int basePrice, int paidSpins, int levelNumber) {
    const int band = levelNumber / 40;
    return basePrice + (paidSpins > band + 3 ? 20 * band + 40 : 20 * paidSpins - 20);
}

enum class Payment { Free, Advert, Gold };

/// Free spins go first; a level's first paid spin costs an advert.
constexpr Payment nextPayment(int freeSpins, int paidSpins) {
    if (freeSpins > 0) return Payment::Free;
    return paidSpins == 0 ? Payment::Advert : Payment::Gold;
}

/// The bonuses that so many matching reels, 1 to 3, draw from.
std::span<const std::string_view> prizeTier(int matches);

}  // namespace qx
