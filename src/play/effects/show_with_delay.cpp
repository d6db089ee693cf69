/*
 * Switches the listed objects off on enabling and on again after the delay, skipping handles that
 * are empty at either moment; an empty list starts no timer.
 */
#include "play/effects/show_with_delay.hpp"

#include "platform/time/tween.hpp"

namespace qx {

void ShowWithDelay::onEnable() {
    if (objects.empty()) return;
    for (const Handle<Object>& late : objects)
        if (late) late->setActive(false);
    tween::delayedCall(*this, delay, [this] { Open(); });
}

void ShowWithDelay::Open() {
    for (const Handle<Object>& late : objects) {
        if (!late) continue;
        late->setActive(true);
        tween::punchScale(late->transform, Vec2(0.1f), 0.3f, 0, 1);
    }
}

}  // namespace qx
