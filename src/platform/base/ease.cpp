/*
 * Defines each curve once in its "in" form and derives the "out" and "in-out" forms by reflection.
 * eased() settles both ends first, so the curves only ever see progress strictly between 0 and 1.
 */
#include "platform/base/ease.hpp"

#include <cmath>

#include "platform/base/geometry.hpp"

namespace qx {
namespace {

using Curve = float (*)(float);

float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
// Tends to about 0.001 at t = 0, not 0; eased() supplies the exact start.
float inExpo(float t) {
    return std::exp2(10 * (t - 1));
}
float inCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float inBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The curve turned half round: for inQuad, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: for inQuad, 0.75 gives 1 - 0.25 / 2 = 0.875.
float inOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Hold relies on this for its jump, and inCirc would take the root of a negative number beyond
    // 1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return out(inSine, t);
        case Ease::InOutSine: return inOut(inSine, t);
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out(inQuad, t);
        case Ease::InOutQuad: return inOut(inQuad, t);
        case Ease::OutCubic: return out(inCubic, t);
        case Ease::OutExpo: return out(inExpo, t);
        case Ease::OutCirc: return out(inCirc, t);
        case Ease::InOutCirc: return inOut(inCirc, t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack, t);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace qx
