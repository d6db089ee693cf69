#include "meta/slot_machine/spin.hpp"

#include <utility>

#include "meta/slot_machine/slot_machine.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

constexpr float kBrakingFrom = 0.5f;  ///< Seconds left.
constexpr float kBraking = 0.97f;
/// At this speed a reel cannot jump the window in which it may stop.
constexpr float kCrawl = 5;
constexpr int kStopWindow = 4;
constexpr float kSlowestWithEffect = 15;

}  // namespace

void Spin::SetSpinPosition(int pos) {
    spinning = false;
    spinPosition = pos >= 0 && pos < imagesLength() - 1 ? pos : 0;
    moveTo(-kSymbolStep * spinPosition);
    result = symbolAt(spinPosition);
    ChangeImagesToBlured(false);
}

void Spin::DoSpin(SlotMachine& _sm) {
    start(_sm, std::nullopt);
    Random& random = engine().random();
    spinTimer_ = random.real(0, 0.95f) + 0.75f;
    spinSpeed_ = random.real(30, 50);
    spinSpeed_ += spinTimer_ * random.real(10, 30);
}

void Spin::DoSpinCheat(SlotMachine& _sm, Symbol _shouldBeResult) {
    start(_sm, _shouldBeResult);
    spinTimer_ = _shouldBeResult == Symbol::Lose ? 0.75f : 1;
    spinSpeed_ = spinTimer_ * 40 + 45;
}

void Spin::onFrame(float deltaTime) {
    if (!spinning) return;
    const int next = y_ - static_cast<int>(spinSpeed_);
    moveTo(next <= kSymbolStep * (1 - imagesLength()) ? 0 : next);

    spinTimer_ -= deltaTime;
    if (spinTimer_ < kBrakingFrom && spinSpeed_ > kCrawl) spinSpeed_ *= kBraking;
    if (spinSpeed_ <= kSlowestWithEffect) StopPartAnim();
    if (spinTimer_ > 0) return;

    if (shouldBeResult_) moveTo(shouldBeResult_ == Symbol::Win ? -kSymbolStep * winConditions.front() : 0);
    if (-y_ % kSymbolStep <= kStopWindow) stop();
}

void Spin::start(SlotMachine& machine, std::optional<Symbol> forced) {
    sm_ = machine;
    shouldBeResult_ = forced;
    result.reset();
    spinning = true;
    moveTo(y_ + -y_ % kSymbolStep);
    ChangeImagesToBlured(true);
}

void Spin::stop() {
    spinning = false;
    spinPosition = -y_ / kSymbolStep;
    result = symbolAt(spinPosition);
    Transform& cell = images[spinPosition]->transform();
    cell.localScale = Vec2(1);
    tween::punchScale(cell, Vec2(0.28f), 0.4f, 0, 1);
    ChangeImagesToBlured(false);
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
    if (std::exchange(partAnim_, false)) sm_->StopPartAnim(machineId);
}

Symbol Spin::symbolAt(int position) const {
    const auto lists = [position](const std::vector<int>& cells) {
        return std::find(cells.begin(), cells.end(), position) != cells.end();
    };
    if (lists(luckConditions)) return Symbol::Luck;
    return lists(winConditions) ? Symbol::Win : Symbol::Lose;
}

void Spin::moveTo(int y) {
    y_ = y;
    whatToSpin->transform.localPosition = {0, y};
}

}  // namespace qx
