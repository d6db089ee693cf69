/*
 * Draws each piece of scenery purely from the clock and its own place. drawStamp shifts the clock
 * by a phase taken from the position, turns that into a transform and a paint, and draws one
 * sprite, or hands over to drawSmoke for several. Nothing is kept between frames, so a skipped
 * piece picks up wherever the clock stands.
 */
#include "scene/looks/stamp.hpp"

#include <cmath>

#include "platform/engine.hpp"
#include "platform/view/paint.hpp"

namespace qx {
namespace {

/// Neighbours must not move in step.
float phaseOf(const Stamp& stamp) {
    return stamp.at.x * 0.037f + stamp.at.y * 0.011f;
}

void drawSmoke(const DrawContext& context, const Stamp& stamp, float time) {
    constexpr int kPuffs = 4;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float cycles = time / 3.6f + static_cast<float>(puff) / kPuffs;
        // The fraction is the puff's age, from 0 up to 1. With four puffs over 3.6 seconds, a new
        // one starts every 0.9.
        const float age = cycles - std::floor(cycles);
        const Vec2 drift = Vec2(age * age * 46, age * 104) * stamp.scale.x;
        const Affine place = Affine::from(stamp.at + drift, age * 70, stamp.scale * mix(0.3f, 1.1f, age));
        // Fades in until age 1/9 and then out. It is clear at both ends, which hides the jump back
        // to the start.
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
        case StampMotion::Still: break;
        case StampMotion::Sway: {
            // A shear about the foot.
            const float lean = std::sin(time * 1.3f) * 0.018f;
            place.y.x = lean * stamp.scale.y;
            // With this shift the offset at any height is `lean` times its distance from `depth`,
            // so the foot stays put.
            place.origin.x += lean * (stamp.at.y - stamp.depth);
            break;
        }
        case StampMotion::Turn: place = Affine::from(stamp.at, time * -28, stamp.scale); break;
        case StampMotion::Twinkle:
            // The size is zero while the sine is below 0.5, so the piece shows for a third of each
            // cycle.
            place = Affine::from(stamp.at, 0, stamp.scale * std::max(std::sin(time * 1.9f) * 2 - 1, 0.f));
            break;
        case StampMotion::Glow:
            paint.color = stamp.color.faded(0.65f + 0.35f * std::sin(time * 2.1f));
            paint.additive = true;
            break;
        case StampMotion::Smoke: return drawSmoke(context, stamp, time);
        case StampMotion::Flutter: {
            const Vec2 way(std::sin(time * 0.5f) * 130, std::sin(time * 0.83f) * 60 + std::sin(time * 4) * 7);
            const Vec2 wings(0.65f + 0.35f * std::sin(time * 15), 1);
            // The cosine is the rate of the sideways sine, so the tilt is greatest in mid-flight
            // and gone at each turning point.
            place = Affine::from(stamp.at + way, std::cos(time * 0.5f) * -30, stamp.scale * wings);
            break;
        }
        case StampMotion::Float: place.origin += Vec2(std::sin(time * 0.6f) * 9, std::sin(time * 1.1f) * 3); break;
    }
    drawSprite(context, stamp.sprite, place, paint);
}

}  // namespace qx
