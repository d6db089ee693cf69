#include "meta/ingame_ui_star.hpp"

#include "platform/animation/particle_system.hpp"
#include "platform/ui/image.hpp"

namespace qx {
namespace {

void show(const Handle<Object>& part, bool shown) {
    if (part) part->setActive(shown);
}

void play(const Handle<Object>& effect) {
    if (!effect) return;
    effect->setActive(true);
    effect->forEach<ParticleSystem>([](ParticleSystem& particles) { particles.play(); });
}

}  // namespace

void IngameUiStar::DisableEffects() {
    for (const Handle<Object>& part : {addEffect, removeEffect, addSomeEffect, yellowStar, bar, barBg})
        show(part, false);
    show(greyStar, true);
}

void IngameUiStar::SetStar(int star, float current, float needed) {
    const bool earned = star >= starNo;
    const bool next = starNo == star + 1;
    show(greyStar, !earned);
    show(yellowStar, earned);
    show(bar, next);
    show(barBg, next);
    if (next && bar) bar->get<Image>()->fillAmount = current / (needed + 1);
}

void IngameUiStar::AddEffect(std::string_view effect) {
    if (effect == kAdd) play(addEffect);
    if (effect == kRemove) play(removeEffect);
}

void IngameUiStar::AnimateStar() {
    play(addSomeEffect);
}

}  // namespace qx
