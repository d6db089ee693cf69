#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/particle_system.hpp"

namespace qx::looks {

using Colors = std::vector<Color>;

/// Adds the layers that all effects are made of, back to front, each as a child with one particle system. Each call
/// returns the layer's settings to be adjusted. Sizes and reaches are in cells.
class Sparks {
public:
    explicit Sparks(Object& effect) : effect_(&effect) {}

    // These return a copy for further layers.

    Sparks at(Vec2 place) const;
    Sparks after(float delay) const;
    /// Starts the particles anywhere in a box of that size.
    Sparks over(Vec2 area) const;
    /// Leaves the colour to whoever plays the effect.
    Sparks tinted() const;
    /// Emits without end, that many a second in place of each count, and leaves the particles behind.
    Sparks stream() const;
    Sparks order(int order) const;

    // One picture that grows and fades.

    ParticleSettings& glow(float size, Color color, float life = 0.35f) const;
    ParticleSettings& flash(float size, Color color = kWhite) const;
    /// The white and yellow star of a blow.
    ParticleSettings& bang(float size) const;
    ParticleSettings& ring(float size, Color color, float life = 0.4f) const;
    ParticleSettings& rays(float size, Color color, float life = 0.7f) const;

    // Many that fly apart.

    ParticleSettings& twinkles(int count, float reach, Colors colors = {}) const;
    ParticleSettings& streaks(int count, float reach, Colors colors = {}) const;
    ParticleSettings& puffs(int count, float reach, float size, Colors colors = {}) const;
    ParticleSettings& flames(int count, float size) const;
    /// Thrown up, spinning, to fall again.
    ParticleSettings& debris(std::string_view sprite, int count, float size, Colors colors = {}) const;

    /// Any other layer. Sprite, place, delay, area and streaming are filled in.
    ParticleSettings& layer(std::string_view sprite, ParticleSettings settings) const;

private:
    Object* effect_;
    Vec2 place_{0};
    Vec2 area_{0};
    float delay_ = 0;
    int order_ = 0;
    bool tinted_ = false;
    bool stream_ = false;
};

/// The six colours of the wild block.
Colors rainbow();

}  // namespace qx::looks
