#include "scene/looks/stamp.hpp"

#include <cmath>

#include "platform/engine.hpp"
#include "platform/view/paint.hpp"

namespace qx {
namespace {

/// Neighbours must not move in step.
float phaseOf(const Stamp& stamp) {
    return stamp.at.x * 0.037F + stamp.at.y * 0.011F;
}

void drawSmoke(const DrawContext& context, const Stamp& stamp, float time) {
    constexpr int kPuffs = 4;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float cycles = time / 3.6F + static_cast<float>(puff) / kPuffs;
        const float age = cycles - std::floor(cycles);
        const Vec2 drift = Vec2(age * age * 46, age * 104) * stamp.scale.x;
        const Affine place = Affine::from(stamp.at + drift, age * 70, stamp.scale * mix(0.3F, 1.1F, age));
        drawSprite(context, stamp.sprite, place, {.color = stamp.color.faded(std::min(age * 8, 1 - age))});
    }
}

}  // namespace

float sceneryClock(Engine& engine) {
    // Wrapped, since a float's steps grow coarse over the hours.
    return static_cast<float>(std::fmod(engine.time().unscaled, 3600));
}

void drawStamp(const DrawContext& context, const Stamp& stamp, float clock) {
    const float time = clock + phaseOf(stamp);
    Affine place = Affine::from(stamp.at, 0, stamp.scale);
    Paint paint{.color = stamp.color};
    switch (stamp.motion) {
        case Motion::Still: break;
        case Motion::Sway: {
            // A shear about the foot.
            const float lean = std::sin(time * 1.3F) * 0.018F;
            place.y.x = lean * stamp.scale.y;
            place.origin.x += lean * (stamp.at.y - stamp.depth);
            break;
        }
        case Motion::Turn: place = Affine::from(stamp.at, time * -28, stamp.scale); break;
        case Motion::Twinkle:
            place = Affine::from(stamp.at, 0, stamp.scale * std::max(std::sin(time * 1.9F) * 2 - 1, 0.F));
            break;
        case Motion::Glow:
            paint.color = stamp.color.faded(0.65F + 0.35F * std::sin(time * 2.1F));
            paint.additive = true;
            break;
        case Motion::Smoke: return drawSmoke(context, stamp, time);
        case Motion::Flutter: {
            const Vec2 way(std::sin(time * 0.5F) * 130, std::sin(time * 0.83F) * 60 + std::sin(time * 4) * 7);
            const Vec2 wings(0.65F + 0.35F * std::sin(time * 15), 1);
            place = Affine::from(stamp.at + way, std::cos(time * 0.5F) * -30, stamp.scale * wings);
            break;
        }
        case Motion::Float: place.origin += Vec2(std::sin(time * 0.6F) * 9, std::sin(time * 1.1F) * 3); break;
    }
    drawSprite(context, stamp.sprite, place, paint);
}

}  // namespace qx
