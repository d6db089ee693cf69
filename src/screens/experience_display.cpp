#include "screens/experience_display.hpp"

#include "platform/time/tween.hpp"

namespace qx {

void ExperienceDisplay::show() const {}

void ExperienceDisplay::count(int /*amount*/) const {}

void ExperienceDisplay::countAfter(float delay, int amount) const {
    tween::delayedCall(holder_, delay, [self = *this, amount] { self.count(amount); });
}

void ExperienceDisplay::hideAfter(float /*delay*/) const {}

}  // namespace qx
