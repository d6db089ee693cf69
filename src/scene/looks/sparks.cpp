#include "scene/looks/sparks.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "scene/looks/effect_looks.hpp"
#include "scene/looks/palette.hpp"

namespace qx::looks {
namespace {

/// Under drag a particle comes to rest after speed / drag.
constexpr float kDrag = 7;

Range speedToReach(float reach) {
    return {reach * kDrag * 0.55F, reach * kDrag};
}

}  // namespace

Sparks Sparks::at(Vec2 place) const {
    Sparks copy = *this;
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

ParticleSettings& Sparks::glow(float size, Color color, float life) const {
    return layer("fx-glow",
                 {.burst = 1, .life = life, .size = size, .startScale = 0.5F, .colors = {color}, .fadeOut = 0.7F});
}

ParticleSettings& Sparks::flash(float size, Color color) const {
    return layer("fx-burst", {.burst = 1,
                              .life = 0.16F,
                              .size = size,
                              .startScale = 0.4F,
                              .growTime = 0.35F,
                              .endScale = 0.5F,
                              .rotation = {0, 45},
                              .colors = {color},
                              .fadeOut = 0.3F});
}

ParticleSettings& Sparks::bang(float size) const {
    return layer("hit-burst", {.burst = 1,
                               .life = 0.22F,
                               .size = size,
                               .startScale = 0.35F,
                               .growTime = 0.3F,
                               .endScale = 0.6F,
                               .rotation = {0, 45},
                               .fadeOut = 0.3F});
}

ParticleSettings& Sparks::ring(float size, Color color, float life) const {
    return layer("fx-ring", {.burst = 1,
                             .life = life,
                             .size = size * 0.8F,
                             .startScale = 0.2F,
                             .growTime = 0.4F,
                             .endScale = 1.25F,
                             .colors = {color},
                             .fadeOut = 0.6F});
}

ParticleSettings& Sparks::rays(float size, Color color, float life) const {
    return layer("fx-rays", {.burst = 1,
                             .life = life,
                             .size = size,
                             .startScale = 0.3F,
                             .endScale = 1.1F,
                             .rotation = {0, 30},
                             .spin = 70,
                             .colors = {color},
                             .fadeOut = 0.6F});
}

ParticleSettings& Sparks::twinkles(int count, float reach, Colors colors) const {
    return layer("fx-spark", {.burst = count,
                              .life = {0.4F, 0.75F},
                              .speed = speedToReach(reach),
                              .drag = kDrag,
                              .gravity = {0, 1},
                              .size = {0.2F, 0.42F},
                              .startScale = 0.3F,
                              .endScale = 0,
                              .spin = {-120, 120},
                              .colors = std::move(colors),
                              .fadeOut = 0.1F});
}

ParticleSettings& Sparks::streaks(int count, float reach, Colors colors) const {
    return layer("fx-streak", {.burst = count,
                               .life = {0.2F, 0.34F},
                               .radius = 0.15F,
                               .speed = speedToReach(reach),
                               .drag = kDrag,
                               .size = {0.32F, 0.52F},
                               .endScale = 0.2F,
                               .faceVelocity = true,
                               .colors = std::move(colors),
                               .fadeOut = 0.25F});
}

ParticleSettings& Sparks::puffs(int count, float reach, float size, Colors colors) const {
    return layer("fx-puff", {.burst = count,
                             .life = {0.35F, 0.6F},
                             .radius = reach * 0.2F,
                             .speed = speedToReach(reach),
                             .drag = kDrag,
                             .gravity = {0, 2},
                             .size = {size * 0.7F, size},
                             .startScale = 0.5F,
                             .endScale = 0.15F,
                             .rotation = {-30, 30},
                             .spin = {-60, 60},
                             .colors = std::move(colors),
                             .fadeOut = 0.25F});
}

ParticleSettings& Sparks::flames(int count, float size) const {
    return layer("fx-flame", {.burst = count,
                              .life = {0.35F, 0.6F},
                              .angle = {75, 105},
                              .speed = {0.3F, 0.9F},
                              .gravity = {0, 2},
                              .size = {size * 0.6F, size},
                              .startScale = 0.3F,
                              .growTime = 0.25F,
                              .endScale = 0.15F,
                              .rotation = {-10, 10},
                              .fadeOut = 0.2F});
}

ParticleSettings& Sparks::debris(std::string_view sprite, int count, float size, Colors colors) const {
    return layer(sprite, {.burst = count,
                          .life = {0.5F, 0.8F},
                          .radius = {0, 0.25F},
                          .angle = {15, 165},
                          .speed = {1.8F, 4.2F},
                          .drag = 1.5F,
                          .gravity = {0, -11},
                          .size = {size * 0.55F, size},
                          .endScale = 0.55F,
                          .rotation = {0, 360},
                          .spin = {-420, 420},
                          .colors = std::move(colors),
                          .fadeOut = 0.2F});
}

ParticleSettings& Sparks::layer(std::string_view sprite, ParticleSettings settings) const {
    settings.sprites = {effect_->engine().sprite(sprite)};
    settings.delay = delay_;
    settings.area = area_;
    if (stream_) {
        settings.rate = static_cast<float>(std::exchange(settings.burst, 0));
        settings.loop = true;
        settings.trail = true;
    } else if (settings.rate == 0) {
        settings.duration = 0;
    }
    Object& child = effect_->addChild(tinted_ ? kTintedPart : sprite);
    child.transform.localPosition = place_;
    auto& particles = child.add<ParticleSystem>(std::move(settings));
    particles.sorting.order = order_;
    return particles.settings;
}

Colors rainbow() {
    using namespace palette;
    return {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
}

}  // namespace qx::looks
