/*
 * Fades the layer's image from `color` to a target alpha, and on each showing restores the touch
 * flag that onCreate read and FadeOff clears.
 */
#include "play/effects/shadow_alpha.hpp"

#include "platform/engine.hpp"
#include "platform/time/tween.hpp"

namespace qx {

void ShadowAlpha::onCreate() {
    bgImg_ = object().get<Image>();
    shields_ = object().touchTarget;
}

void ShadowAlpha::onEnable() {
    if (!bgImg_) return;
    object().touchTarget = shields_;
    fadeTo(fade);
}

void ShadowAlpha::FadeOff() {
    if (!bgImg_) return;
    object().touchTarget = false;
    fadeTo(0);
}

void ShadowAlpha::fadeTo(float alpha) {
    // Stops a fade still running, which would otherwise keep writing over the new colour.
    tween::kill(*bgImg_);
    if (engine().time().scale > 0) {
        bgImg_->color = color;
        tween::fade(*bgImg_, alpha, fadeTime).ease(Ease::OutQuad);
    } else {
        // A tween would stand still in the pause.
        bgImg_->color = color.withAlpha(alpha);
    }
}

}  // namespace qx
