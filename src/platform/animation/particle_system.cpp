/*
 * Emits particles in bursts and at a steady rate, and draws them from what they were born with.
 * play() only arms the emitter: the burst waits until the delay has passed, then goes out in
 * onFirstFrame or onFrame, whichever gets there first. onFrame ages and removes particles before
 * it emits new ones, and draw works out place, size and opacity from age alone, so no motion is
 * stored between frames.
 */
#include "platform/animation/particle_system.hpp"

#include <utility>

#include "platform/base/ease.hpp"
#include "platform/engine.hpp"
#include "platform/view/paint.hpp"

namespace qx {
namespace {

// An upper estimate used to reserve memory, so that emitting seldom reallocates. A loop with a
// longest life of 1 and a duration of 0.4 counts ceil(2.5) + 1 = 4 overlapping bursts, plus the
// particles that the rate makes within one life.
std::size_t mostAlive(const ParticleSettings& settings) {
    // One that is played on demand may be played again before its last burst has gone.
    const float bursts = settings.loop           ? std::ceil(settings.life.max / settings.duration) + 1
                         : settings.playOnEnable ? 1
                                                 : 3;
    const float most = bursts * static_cast<float>(settings.burst) + settings.rate * settings.life.max;
    return static_cast<std::size_t>(most) + 2;
}

float scaleAt(const ParticleSettings& settings, float t) {
    // With a growTime of 0 this branch is never taken, so nothing is divided by zero.
    if (t < settings.growTime) return mix(settings.startScale, 1.f, eased(Ease::OutQuad, t / settings.growTime));
    return mix(1.f, settings.endScale, (t - settings.growTime) / (1 - settings.growTime));
}

// Takes the lower of two ramps. With fadeIn 0.1 and fadeOut 0.4, t = 0.05 gives 0.5 on the way in
// and t = 0.8 gives 0.2 / 0.4 = 0.5 on the way out. A fade of 0 skips its division.
float opacityAt(const ParticleSettings& settings, float t) {
    const float in = t < settings.fadeIn ? t / settings.fadeIn : 1;
    const float out = 1 - t < settings.fadeOut ? (1 - t) / settings.fadeOut : 1;
    return std::min(in, out);
}

}  // namespace

void ParticleSystem::play() {
    emitting_ = true;
    burstDue_ = true;
    // Time below zero is the delay still to wait; emission begins once it reaches 0.
    time_ = -settings.delay;
    owed_ = 0;
}

void ParticleSystem::onEnable() {
    particles_.reserve(mostAlive(settings));
    if (settings.playOnEnable) play();
}

void ParticleSystem::onFirstFrame() {
    particles_.reserve(mostAlive(settings));

    // An effect made during a step often replaces something, so it must show in that step's picture.
    if (emitting_ && time_ >= 0 && std::exchange(burstDue_, false)) emit(settings.burst);
}

void ParticleSystem::onDisable() {
    stop();
    // clear() keeps the vector's capacity for the next showing; only assigning a new vector gives
    // the memory back.
    clear();
    // The maps hold hundreds of emitters that each play once. One that loops, such as a block's trail, is shown again.
    if (!settings.loop) particles_ = std::vector<Particle>();
}

void ParticleSystem::onFrame(float deltaTime) {
    const float step = settings.unscaled ? Engine::kStep : deltaTime;
    if (step == 0 || !isPlaying()) return;
    // Ageing comes before emission, so particles born in this step are first drawn at age 0.
    for (Particle& particle : particles_) particle.age += step;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    time_ += step;
    if (!emitting_ || time_ < 0) return;
    if (std::exchange(burstDue_, false)) emit(settings.burst);
    // Whole particles go out and the fraction carries over. At rate 50 and a step of 0.03, 1.5 is
    // owed: one is emitted and 0.5 stays, so the next step owes 2.
    owed_ += settings.rate * step;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    if (time_ < settings.duration) return;
    // Subtracting, not resetting to 0, keeps the overshoot, so loops do not drift with the step
    // length. A loop's next burst goes out on the following frame.
    time_ -= settings.duration;
    emitting_ = burstDue_ = settings.loop;
}

void ParticleSystem::emit(int count) {
    if (count == 0 || settings.sprites.empty()) return;
    Random& random = engine().effectsRandom();
    const auto draw = [&random](Range range) { return random.real(range.min, range.max); };
    // Without a trail this is zero and draw uses the identity, so the particles move with the
    // object.
    const Vec2 emitter = settings.trail ? transform().position() : Vec2(0);

    for (int i = 0; i < count; ++i) {
        // The start offset and the velocity share one heading, so particles fly outwards from the
        // centre of their radius.
        const Vec2 heading = direction(draw(settings.angle));
        const Vec2 inArea{random.real(-0.5f, 0.5f), random.real(-0.5f, 0.5f)};
        particles_.push_back({.sprite = random.pick(settings.sprites),
                              .start = inArea * settings.area + heading * draw(settings.radius),
                              .velocity = heading * draw(settings.speed),
                              .emitter = emitter,
                              .color = settings.colors.empty() ? startColor : random.pick(settings.colors) * startColor,
                              .age = 0,
                              .life = draw(settings.life),
                              .size = draw(settings.size),
                              .rotation = draw(settings.rotation),
                              .spin = draw(settings.spin)});
    }
}

void ParticleSystem::draw(const DrawContext& context) {
    if (particles_.empty()) return;
    const Affine toLocal = settings.trail ? transform().localToWorld().inverse() : Affine{};

    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float t = age / particle.life;
        // Velocity decays as exp(-drag * age), and its integral is the distance travelled. With
        // drag 2 at age 0.5, slowed is 0.37 and the particle has gone as far as 0.32 seconds at
        // full speed. Gravity is not slowed by drag.
        const float slowed = settings.drag > 0 ? std::exp(-settings.drag * age) : 1;
        const float travelled = settings.drag > 0 ? (1 - slowed) / settings.drag : age;
        const Vec2 position = toLocal.point(particle.emitter) + particle.start + particle.velocity * travelled +
                              settings.gravity * (age * age / 2);

        float rotation = particle.rotation + particle.spin * age;
        if (settings.faceVelocity) rotation += angleOf(particle.velocity * slowed + settings.gravity * age);
        // Dividing by the sprite's width makes size the drawn width; the height follows in
        // proportion, and stretch changes x alone.
        Vec2 scale = Vec2(settings.stretch, 1) * (particle.size * scaleAt(settings, t) / particle.sprite->size.x);
        // The cosine shrinks the height through zero and mirrors it, which looks like a turn about
        // x.
        if (settings.tumble != 0) scale.y *= std::cos(2 * kPi * settings.tumble * age + particle.rotation);

        const Color tint = (color * particle.color).faded(opacityAt(settings, t));
        drawSprite(context, particle.sprite, Affine::from(position, rotation, scale),
                   {.color = tint, .additive = settings.additive});
    }
}

}  // namespace qx
