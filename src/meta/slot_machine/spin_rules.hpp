#pragma once

#include <optional>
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

/// A turning reel. Its strip moves down in whole units, by the speed in each frame, and wraps to 0 at its end.
struct ReelMotion {
    static constexpr int kSymbolStep = 300;  ///< Symbol i rests at y = -i steps.

    int y = 0;
    float spinTimer = 0;            ///< Seconds before the reel may stop.
    float spinSpeed = 0;            ///< Units a frame.
    std::optional<int> forcedStop;  ///< Where the strip is put when the timer runs out, for a spin with a set end.
};

/// One frame of a reel whose strip has `cells` cells. True once it has come to rest, at most 4 units past a symbol.
bool turnReel(ReelMotion& motion, int cells, float deltaTime);
/// The symbol that the reel comes to rest on, at the engine's steady pace.
int restingPosition(ReelMotion motion, int cells);

/// The bonuses that so many matching reels, 1 to 3, draw from.
std::span<const std::string_view> prizeTier(int matches);

}  // namespace qx
