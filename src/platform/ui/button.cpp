#include "platform/ui/button.hpp"

#include "platform/scene/object.hpp"

namespace qx {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kScalePerStep = (1 - kPressedScale) / 4;
constexpr Color kGreyed = rgb(0x9E98A8);

}  // namespace

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    object().color = (interactable ? kWhite : kGreyed).withAlpha(object().color.a);
}

void Button::onAttach() {
    object().touchTarget = true;
}

void Button::onDisable() {
    transform().pressScale = 1;
}

void Button::onPointerDown() {
    if (acceptsClicks()) animatePress(kPressedScale);
}

void Button::onPointerUp() {
    animatePress(1);
}

void Button::onPointerClick() {
    if (!acceptsClicks()) return;
    // A copy, since a handler may detach itself.
    const std::function<void()> handler = onClick;
    handler();
}

void Button::animatePress(float scale) {
    // By steps, not by a tween: buttons must answer in a pause too.
    routines().stop(pressing_);
    pressing_ = routines().eachFrame([this, scale] {
        float& now = transform().pressScale;
        now = std::clamp(scale, now - kScalePerStep, now + kScalePerStep);
        return now != scale;
    });
}

}  // namespace qx
