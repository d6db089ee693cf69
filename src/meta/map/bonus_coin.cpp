/*
 * Pays out a pile of coins one at a time, by tap or by timer, and reports each worth to the
 * screens. coinsNumber ties it together: the first coinsNumber entries of coins and worths_ are
 * those still to be picked, so onDisable can report the rest as one sum.
 */
#include "meta/map/bonus_coin.hpp"

#include <numeric>
#include <utility>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/meta_screens.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

constexpr float kFallTimePerCoin = 0.25f;
constexpr float kWaitForTaps = 4;
constexpr float kPickInterval = 0.5f;
constexpr float kFlightTime = 0.5f;
constexpr float kFadeDelay = 0.35f;
constexpr float kFadeTime = 0.15f;

}  // namespace

void BonusCoin::Init(std::vector<int> worths) {
    worths_ = std::move(worths);
    coinsNumber = static_cast<int>(worths_.size());
    for (std::size_t i = coinsNumber; i < coins.size(); ++i) coins[i]->setActive(false);

    canPickUp = false;
    const float landed = static_cast<float>(coinsNumber) * kFallTimePerCoin;
    tween::delayedCall(*this, landed, [this] { CanPickUp(); });
    // Three coins land after 0.75 s and are picked at 4.75, 5.25 and 5.75 s. Taps don't cancel
    // these calls; the surplus ones find no coin left and return.
    for (int k = 0; k < coinsNumber; ++k)
        tween::delayedCall(*this, landed + kWaitForTaps + kPickInterval * static_cast<float>(k),
                           [this] { DoPickCoin(); });
}

void BonusCoin::DoPickCoin() {
    if (coinsNumber <= 0) return;
    object().find<Animator>()->enabled = false;
    // Lowered before use, so that it is the index of the last remaining coin.
    --coinsNumber;

    Object& coin = *coins[coinsNumber];
    const Vec2 screen = engine().screenSize();
    tween::move(coin.transform, {std::floor(screen.x / 2), screen.y}, kFlightTime);
    // The fade ends with the flight: 0.35 + 0.15 = 0.5 s.
    tween::fade(*coin.get<Image>(), 0, kFadeTime).delay(kFadeDelay);

    screens_.goldArrived(worths_[coinsNumber]);
    game().PlaySound(sound_id::kCoinClick);
    if (coinsNumber == 0) tween::delayedCall(*this, kFlightTime, [this] { object().destroy(); });
}

void BonusCoin::onPointerDown() {
    if (canPickUp) DoPickCoin();
}

void BonusCoin::onDisable() {
    // The change of screen that hides the map has also ended the automatic picks.
    if (coinsNumber > 0) screens_.goldArrived(std::accumulate(worths_.begin(), worths_.begin() + coinsNumber, 0));
    // Keeps a later pick or a second disable from reporting the same gold again.
    coinsNumber = 0;
    object().destroy();
}

}  // namespace qx
