/*
 * Turns short calls into particle layers on an effect's object. The modifiers, such as `at` and
 * `after`, return a changed copy, so a chain never alters the Sparks it started from and one base
 * can serve many layers. The presets fill in settings and pass them to `layer`, which applies the
 * modifiers, adds a child with a particle system and returns that system's own settings. Callers
 * can therefore still adjust a layer after it is made.
 */
#include "scene/looks/sparks.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "scene/looks/effect_looks.hpp"
#include "scene/looks/palette.hpp"

namespace qx::looks {
namespace {

/// Under drag a particle comes to rest after speed / drag.
constexpr float kDrag = 7;

// A reach of 1 gives speeds from 3.85 to 7, which come to rest 0.55 to 1 cell away. This holds
// only for layers that also set their drag to kDrag.
Range speedToReach(float reach) {
    return {reach * kDrag * 0.55f, reach * kDrag};
}

}  // namespace

Sparks Sparks::at(Vec2 place) const {
    Sparks copy = *this;
    // Places add up, as delays do in `after`: `at(a).at(b)` ends at a + b. The area in `over` and
    // the order in `order` replace the earlier value instead.
    copy.place_ += place;
    return copy;
}

Sparks Sparks::after(float delay) const {
    Sparks copy = *this;
    copy.delay_ += delay;
    return copy;
}

Sparks Sparks::over(Vec2 area) const {
    Sparks copy = *this;
    copy.area_ = area;
    return copy;
}

Sparks Sparks::tinted() const {
    Sparks copy = *this;
    copy.tinted_ = true;
    return copy;
}

Sparks Sparks::stream() const {
    Sparks copy = *this;
    copy.stream_ = true;
    return copy;
}

Sparks Sparks::order(int order) const {
    Sparks copy = *this;
    copy.order_ = order;
    return copy;
}

// A single soft sprite that fades for much of its life, used as light behind sharper layers.
ParticleSettings& Sparks::glow(float size, Color color, float life) const {
    return layer("fx-glow",
                 {.burst = 1, .life = life, .size = size, .startScale = 0.5f, .colors = {color}, .fadeOut = 0.7f});
}

ParticleSettings& Sparks::flash(float size, Color color) const {
    return layer("fx-burst", {.burst = 1,
                              .life = 0.16f,
                              .size = size,
                              .startScale = 0.4f,
                              .growTime = 0.35f,
                              .endScale = 0.5f,
                              .rotation = {0, 45},
                              .colors = {color},
                              .fadeOut = 0.3f});
}

// Takes no colour, unlike `flash`: the drawing shows in its own colours.
ParticleSettings& Sparks::bang(float size) const {
    return layer("hit-burst", {.burst = 1,
                               .life = 0.22f,
                               .size = size,
                               .startScale = 0.35f,
                               .growTime = 0.3f,
                               .endScale = 0.6f,
                               .rotation = {0, 45},
                               .fadeOut = 0.3f});
}

ParticleSettings& Sparks::ring(float size, Color color, float life) const {
    // `size` is the final width. The ring is set to 0.8 of it and ends at a scale of 1.25, and 0.8
    // * 1.25 = 1. Change the two together, or range rings will no longer match the range.
    return layer("fx-ring", {.burst = 1,
                             .life = life,
                             .size = size * 0.8f,
                             .startScale = 0.2f,
                             .growTime = 0.4f,
                             .endScale = 1.25f,
                             .colors = {color},
                             .fadeOut = 0.6f});
}

ParticleSettings& Sparks::rays(float size, Color color, float life) const {
    return layer("fx-rays", {.burst = 1,
                             .life = life,
                             .size = size,
                             .startScale = 0.3f,
                             .endScale = 1.1f,
                             .rotation = {0, 30},
                             .spin = 70,
                             .colors = {color},
                             .fadeOut = 0.6f});
}

// The slight upward pull makes the sparks drift on after drag has stopped them, so `reach` is the
// extent of the burst and not a hard limit.
ParticleSettings& Sparks::twinkles(int count, float reach, Colors colors) const {
    return layer("fx-spark", {.burst = count,
                              .life = {0.4f, 0.75f},
                              .speed = speedToReach(reach),
                              .drag = kDrag,
                              .gravity = {0, 1},
                              .size = {0.2f, 0.42f},
                              .startScale = 0.3f,
                              .endScale = 0,
                              .spin = {-120, 120},
                              .colors = std::move(colors),
                              .fadeOut = 0.1f});
}

// Streaks die before drag has fully stopped them: in 0.2 to 0.34 seconds they cover roughly three
// quarters to nine tenths of their path, so they still look fast when they fade.
ParticleSettings& Sparks::streaks(int count, float reach, Colors colors) const {
    return layer("fx-streak", {.burst = count,
                               .life = {0.2f, 0.34f},
                               .radius = 0.15f,
                               .speed = speedToReach(reach),
                               .drag = kDrag,
                               .size = {0.32f, 0.52f},
                               .endScale = 0.2f,
                               .faceVelocity = true,
                               .colors = std::move(colors),
                               .fadeOut = 0.25f});
}

// `size` is the largest puff, and the smallest is 0.7 of it. The starting radius grows with the
// reach, so a wide cloud doesn't begin as a single point.
ParticleSettings& Sparks::puffs(int count, float reach, float size, Colors colors) const {
    return layer("fx-puff", {.burst = count,
                             .life = {0.35f, 0.6f},
                             .radius = reach * 0.2f,
                             .speed = speedToReach(reach),
                             .drag = kDrag,
                             .gravity = {0, 2},
                             .size = {size * 0.7f, size},
                             .startScale = 0.5f,
                             .endScale = 0.15f,
                             .rotation = {-30, 30},
                             .spin = {-60, 60},
                             .colors = std::move(colors),
                             .fadeOut = 0.25f});
}

// Flames leave almost straight up and speed up as they rise, with no drag. The fastest and
// longest-lived climbs about 0.9 cells: 0.9 * 0.6 from its speed and 0.36 from the pull.
ParticleSettings& Sparks::flames(int count, float size) const {
    return layer("fx-flame", {.burst = count,
                              .life = {0.35f, 0.6f},
                              .angle = {75, 105},
                              .speed = {0.3f, 0.9f},
                              .gravity = {0, 2},
                              .size = {size * 0.6f, size},
                              .startScale = 0.3f,
                              .growTime = 0.25f,
                              .endScale = 0.15f,
                              .rotation = {-10, 10},
                              .fadeOut = 0.2f});
}

// Pieces are thrown upwards and fall under a strong downward pull. The speeds are fixed, so there
// is no reach to pass, and only the count, size, drawing and colours vary.
ParticleSettings& Sparks::debris(std::string_view sprite, int count, float size, Colors colors) const {
    return layer(sprite, {.burst = count,
                          .life = {0.5f, 0.8f},
                          .radius = {0, 0.25f},
                          .angle = {15, 165},
                          .speed = {1.8f, 4.2f},
                          .drag = 1.5f,
                          .gravity = {0, -11},
                          .size = {size * 0.55f, size},
                          .endScale = 0.55f,
                          .rotation = {0, 360},
                          .spin = {-420, 420},
                          .colors = std::move(colors),
                          .fadeOut = 0.2f});
}

ParticleSettings& Sparks::layer(std::string_view sprite, ParticleSettings settings) const {
    // Sprite, delay and area are overwritten here, so setting them in the argument has no effect.
    // Use the modifiers, or change the returned settings.
    settings.sprites = {effect_->engine().sprite(sprite)};
    settings.delay = delay_;
    settings.area = area_;
    if (stream_) {
        // A burst of 60 becomes a rate of 60 with no burst left, replacing any rate given. Without
        // the reset, the stream would also start with all 60 at once.
        settings.rate = static_cast<float>(std::exchange(settings.burst, 0));
        settings.loop = true;
        settings.trail = true;
    } else if (settings.rate == 0) {
        // A layer that only bursts needs no time to emit. One with a rate, such as the volley's
        // pellets, keeps its duration.
        settings.duration = 0;
    }
    // Tinted layers all take the one shared name, so they can be found whatever their sprite.
    // Others are named after their sprite, so two layers of the same sprite have equal names.
    Object& child = effect_->addChild(tinted_ ? kTintedPart : sprite);
    child.transform.localPosition = place_;
    // The settings are moved into the system, so from here on only `particles.settings` may be
    // used. The returned reference is valid as long as the child's system exists.
    auto& particles = child.add<ParticleSystem>(std::move(settings));
    particles.sorting.order = order_;
    return particles.settings;
}

// Builds a new list on each call, so a layer can take it over by move.
Colors rainbow() {
    using namespace palette;
    return {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
}

}  // namespace qx::looks
