/*
 * Switches the parts of a star between grey, yellow and in progress, and plays its effects. Parts
 * may be absent, so visibility goes through showIfPresent.
 */
#include "meta/ingame_ui_star.hpp"

#include "meta/optional_part.hpp"
#include "platform/ui/image.hpp"

namespace qx {

void IngameUiStar::DisableEffects() {
    for (const Handle<Object>& part : {addEffect, removeEffect, addSomeEffect, yellowStar, bar, barBg})
        showIfPresent(part, false);
    showIfPresent(greyStar, true);
}

void IngameUiStar::SetStar(int star, float current, float needed) {
    const bool earned = star >= starNo;
    const bool next = starNo == star + 1;
    showIfPresent(greyStar, !earned);
    showIfPresent(yellowStar, earned);
    showIfPresent(bar, next);
    showIfPresent(barBg, next);
    // The added 1 keeps the bar short of full until the star is earned, as 59 of 59 points give 59
    // / 60, and avoids dividing by 0.
    if (next && bar) bar->get<Image>()->fillAmount = current / (needed + 1);
}

void IngameUiStar::AddEffect(std::string_view effect) {
    if (effect == kAdd) playEffect(addEffect);
    if (effect == kRemove) playEffect(removeEffect);
}

void IngameUiStar::AnimateStar() {
    playEffect(addSomeEffect);
}

}  // namespace qx
