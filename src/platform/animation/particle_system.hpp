#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/view/graphic.hpp"

namespace qx {

/// Each particle draws a value from it. A single number is a range too.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// Lengths are in the object's local units: cells in a level, design units on the canvas.
struct ParticleSettings {
    std::vector<Sprite> sprites;  ///< Each particle takes one.

    float delay = 0;  ///< From play to the first particle.
    int burst = 0;    ///< Emitted at once, and again with every loop.
    float rate = 0;   ///< Emitted each second for the duration.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;

    Range life = 1;
    Vec2 area{0};      ///< The size of the box in which they start.
    Range radius = 0;  ///< How far along its direction each starts from there.
    Range angle{0, 360};
    Range speed = 0;
    float drag = 0;  ///< Speed falls to about a third in 1 / drag seconds.
    Vec2 gravity{0};

    Range size = 1;        ///< The width of the whole drawing.
    float startScale = 1;  ///< The size grows from this to 1 in the first `growTime` of its life,
    float growTime = 0.2f;
    float endScale = 1;  ///< and then changes to this.
    float stretch = 1;   ///< Multiplies the width alone.
    Range rotation = 0;
    Range spin = 0;             ///< Degrees a second.
    bool faceVelocity = false;  ///< Turns the drawing's x along the way it goes.
    float tumble = 0;           ///< Turns a second about its own x, as confetti does.

    std::vector<Color> colors;  ///< Each particle takes one; white if there are none.
    float fadeIn = 0;           ///< Fractions of its life.
    float fadeOut = 0.4f;
    bool additive = false;

    bool trail = false;  ///< Particles stay behind when the object moves.
    bool unscaled = false;
};

/// Particles draw from the effects generator, so they never change play. Hiding the object clears them.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

    ParticleSettings settings;
    /// Multiplies the colour of particles from now on.
    Color startColor = kWhite;

    /// Emits from the start; particles in the air live on.
    void play();
    /// Ends emission; particles in the air live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;
    void onFrame(float deltaTime) override;
    void draw(const DrawContext& context) override;

private:
    /// Only what it was born with: where it is follows from its age.
    struct Particle {
        Sprite sprite;
        Vec2 start;
        Vec2 velocity;
        Vec2 emitter;  ///< The object's world position at its birth.
        Color color;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
    };

    void emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace qx
