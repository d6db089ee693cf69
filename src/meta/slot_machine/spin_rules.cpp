/*
 * Holds the arithmetic of a turning reel and the prize lists; restingPosition runs ahead of time
 * the same turnReel steps that the reel later takes on screen.
 */
#include "meta/slot_machine/spin_rules.hpp"

#include "leveldata/ids.hpp"
#include "platform/engine.hpp"

namespace qx {
namespace {

constexpr float kBrakingFrom = 0.5f;  ///< Seconds left.
// A factor for each frame, not each second: thirty frames bring a speed of 75 down to about 30.
constexpr float kBraking = 0.97f;
/// At this speed a reel cannot jump the window in which it may stop.
constexpr float kCrawl = 5;
// Offsets 0 to 4 are five places, so a step of at most 5 units must land on one of them.
constexpr int kStopWindow = 4;

}  // namespace

bool turnReel(ReelMotion& motion, int cells, float deltaTime) {
    const int next = motion.y - static_cast<int>(motion.spinSpeed);
    // With 10 cells the wrap is at -2700: from -2650 a speed of 60.5 gives -2710, which becomes 0.
    motion.y = next <= ReelMotion::kSymbolStep * (1 - cells) ? 0 : next;
    motion.spinTimer -= deltaTime;
    if (motion.spinTimer < kBrakingFrom && motion.spinSpeed > kCrawl) motion.spinSpeed *= kBraking;
    if (motion.spinTimer > 0) return false;
    if (motion.forcedStop) motion.y = *motion.forcedStop;
    return -motion.y % ReelMotion::kSymbolStep <= kStopWindow;
}

int restingPosition(ReelMotion motion, int cells) {
    while (!turnReel(motion, cells, Engine::kStep)) continue;
    // The division drops the overshoot, so y = -902 gives symbol 3.
    return -motion.y / ReelMotion::kSymbolStep;
}

std::span<const std::string_view> prizeTier(int matches) {
    using namespace bonus_id;
    static constexpr std::array kThree{kT1Towers, kT1Color};
    static constexpr std::array kTwo{kT2Hp03, kT2Hp06, kT2Color, kT2Resp05};
    static constexpr std::array kOne{kT3Resp08, kT3Towers3, kT3Towers2, kT3Towers1, kT3SuperColor, kT3MoreColor};
    if (matches == 3) return kThree;
    if (matches == 2) return kTwo;
    return kOne;
}

}  // namespace qx
