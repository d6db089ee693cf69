/*
 * Moves one reel of the slot machine and tells the machine when it stops. A spin begins in start,
 * which sets the motion and works out the landing symbol at once; onFrame then advances the strip
 * until turnReel reports rest, and stop fixes the result and calls the machine's Report.
 * SetSpinPosition places the reel without a spin or a report.
 */
#include "meta/slot_machine/spin.hpp"

#include <utility>

#include "meta/slot_machine/slot_machine.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

constexpr float kSlowestWithEffect = 15;

}  // namespace

void Spin::SetSpinPosition(int pos) {
    spinning = false;
    // The last cell is refused as well: with 10 images, positions 0 to 8 are valid and 9 becomes
    // 0.
    spinPosition = pos >= 0 && pos < imagesLength() - 1 ? pos : 0;
    moveTo(-kSymbolStep * spinPosition);
    result = symbolAt(spinPosition);
    ChangeImagesToBlured(false);
}

void Spin::DoSpin(SlotMachine& _sm) {
    Random& random = engine().random();
    const float timer = random.real(0, 0.95f) + 0.75f;
    const float speed = random.real(30, 50);
    start(_sm, timer, speed + timer * random.real(10, 30), std::nullopt);
}

void Spin::DoSpinCheat(SlotMachine& _sm, Symbol _shouldBeResult) {
    const float timer = _shouldBeResult == Symbol::Lose ? 0.75f : 1;
    // A Lose runs 0.75 seconds at speed 75 and a Win 1 second at 85, so the winning reel stops
    // later. A first win cell of 3 gives a stop at -900.
    start(_sm, timer, timer * 40 + 45, _shouldBeResult == Symbol::Win ? -kSymbolStep * winConditions.front() : 0);
}

void Spin::onFrame(float deltaTime) {
    if (!spinning) return;
    const bool rests = turnReel(motion_, imagesLength(), deltaTime);
    moveTo(motion_.y);
    if (motion_.spinSpeed <= kSlowestWithEffect) StopPartAnim();
    if (rests) stop();
}

void Spin::start(SlotMachine& machine, float timer, float speed, std::optional<int> forcedStop) {
    sm_ = machine;
    result.reset();
    spinning = true;
    // Removes the few units by which the last spin overshot: -602 becomes -600. It comes before
    // restingPosition, which must start from the same y as the real spin.
    moveTo(motion_.y + -motion_.y % kSymbolStep);
    motion_.spinTimer = timer;
    motion_.spinSpeed = speed;
    motion_.forcedStop = forcedStop;
    landing_ = restingPosition(motion_, imagesLength());
    ChangeImagesToBlured(true);
}

void Spin::stop() {
    spinning = false;
    // Only frames of another length than the steady one, as under a changed time scale, end elsewhere.
    if (-motion_.y / kSymbolStep != landing_) moveTo(-kSymbolStep * landing_);
    spinPosition = landing_;
    result = symbolAt(spinPosition);
    Transform& cell = images[spinPosition]->transform();
    cell.localScale = Vec2(1);
    tween::punchScale(cell, Vec2(0.28f), 0.4f, 0, 1);
    ChangeImagesToBlured(false);
    // Comes last because a test spin may start this same reel again from inside the call.
    sm_->Report(*result, machineId);
}

void Spin::ChangeImagesToBlured(bool how) {
    partAnim_ = how;
    for (int i = 0; i < imagesLength(); ++i) {
        switch (symbolAt(i)) {
            case Symbol::Lose: images[i]->sprite = how ? loseImageBlured : loseImage; break;
            case Symbol::Win: images[i]->sprite = how ? winImageBlured : winImage; break;
            case Symbol::Luck: images[i]->sprite = how ? luckImageBlured : luckImage; break;
        }
    }
}

void Spin::StopPartAnim() {
    // The exchange lets a spin pass this on once, however many slow frames follow.
    if (std::exchange(partAnim_, false)) sm_->StopPartAnim(machineId);
}

Symbol Spin::symbolAt(int position) const {
    const auto lists = [position](const std::vector<int>& cells) {
        return std::find(cells.begin(), cells.end(), position) != cells.end();
    };
    // A position in both lists counts as Luck, and one in neither as Lose.
    if (lists(luckConditions)) return Symbol::Luck;
    return lists(winConditions) ? Symbol::Win : Symbol::Lose;
}

void Spin::moveTo(int y) {
    motion_.y = y;
    whatToSpin->transform.localPosition = {0, y};
}

}  // namespace qx
