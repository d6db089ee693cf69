/*
 * Shows the state of the booster box, plays the slot backgrounds and drives the needle of the turn
 * dial. The needle is never quite at rest: SetArrow stops its running tweens, swings it to the new
 * step and starts ShakeArrow, which starts itself again on each completion. That loop lasts until
 * the next SetArrow or until the box is gone.
 */
#include "play/blocks/ingame_shop_btn.hpp"

#include <string>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

constexpr float kSwingTime = 0.35f;
constexpr int kMiddleStep = IngameShopBtn::kDialSteps / 2;
/// Degrees a step. The two ends are exact; the steps between them wander a little.
constexpr int kEndStepAngle = 38;
constexpr int kLeastStepAngle = 35;
constexpr int kMostStepAngle = 40;

}  // namespace

void IngameShopBtn::ShowLock(bool show) {
    lockIcon->setActive(show);
}

// The count is hidden whichever way this is called. Showing the icon also takes the lock away, but
// hiding it does not bring the lock back.
void IngameShopBtn::ShowShopIcon(bool show) {
    shopIcon->setActive(show);
    numClosed->setActive(true);
    text->object().setActive(false);
    if (show) ShowLock(false);
}

void IngameShopBtn::ShowNum(int num) {
    shopIcon->setActive(false);
    numClosed->setActive(false);
    text->object().setActive(true);
    text->setText(std::to_string(num));
}

void IngameShopBtn::ChangeBgAni(int no, std::string_view ani) {
    if (no == 1) cube1->play(ani);
    if (no == 2) cube2->play(ani);
    if (no == 3) cube3->play(ani);
}

void IngameShopBtn::SetArrow(int pos) {
    const bool atEnd = pos == 0 || pos == kDialSteps - 1;
    const int stepAngle = atEnd ? kEndStepAngle : engine().effectsRandom().integer(kLeastStepAngle, kMostStepAngle);
    // Steps count from the middle: position 0 gives 38 * 3 = 114 degrees, position 3 gives 0 and
    // position 6 gives -114.
    const auto angle = static_cast<float>(stepAngle * (kMiddleStep - pos));
    Transform& needle = arrow->transform;
    // Without this the endless shake would fight the swing over the same rotation.
    tween::kill(needle);
    if (pos != 0) {
        tween::rotate(needle, angle, kSwingTime);
    } else {
        // In two halves, since the short way from the far end is round the back of the dial.
        tween::rotate(needle, 0, kSwingTime / 2).ease(Ease::Linear);
        tween::rotate(needle, angle, kSwingTime / 2).ease(Ease::Linear).delay(kSwingTime / 2);
        for (const Handle<Object>& steam : {steamEffect, bigSteamEffect})
            if (steam) steam->setActive(true);
    }
    ShakeArrow(kSwingTime);
}

void IngameShopBtn::ShakeArrow(float delay) {
    // Drawn anew for every round, so that the tremble does not repeat exactly. The delay applies
    // to the first round, and the handle ends the loop once the box no longer exists.
    const int vibrato = engine().effectsRandom().integer(5, 7);
    tween::shakeRotation(arrow->transform,
                         {.duration = 0.3f, .strength = 50, .vibrato = vibrato, .randomness = 20, .fadeOut = false})
        .delay(delay)
        .onComplete([box = Handle(*this)] {
            if (box) box->ShakeArrow(0);
        });
}

}  // namespace qx
