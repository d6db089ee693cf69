/*
 * Starts the bar found under a holder, then has it count and leave, either at once or through
 * delayed calls tied to the bar.
 */
#include "screens/experience_display.hpp"

#include "meta/experience/level_up_bar.hpp"

namespace qx {

ExperienceDisplay::ExperienceDisplay(const Object& holder) : bar_(*holder.find<LevelUpBar>(Search::All)) {}

void ExperienceDisplay::show() const {
    bar_.object().setActive(true);
    bar_.Init();
    bar_.AnimateAppear();
}

void ExperienceDisplay::count(int amount) const {
    bar_.DoAnimation(amount);
}

void ExperienceDisplay::countAfter(float delay, int amount) const {
    // Captures the bar and not this object, so a display held in a local variable may be gone when
    // the call runs.
    tween::delayedCall(bar_, delay, [&bar = bar_, amount] { bar.DoAnimation(amount); });
}

void ExperienceDisplay::hideAfter(float delay) const {
    tween::delayedCall(bar_, delay, [&bar = bar_] { bar.AnimateDisappear(); });
}

}  // namespace qx
