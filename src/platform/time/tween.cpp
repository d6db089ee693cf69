/*
 * Turns each request into a motion and hands it to the engine's Tweener with an owner, a target to
 * file it under and a duration. A motion reads its start in begin() and writes a value for each
 * progress in apply(). Property motions and jumps overwrite what they change, so of two on one
 * value the later write wins. Punches and shakes add to the separate jolt channels instead, and so
 * can run together with each other and with a move or scale. Motions hold references to what they
 * change, which therefore has to outlive them.
 */
#include "platform/time/tween.hpp"

#include "platform/engine.hpp"
#include "platform/time/tweener.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/graphic.hpp"

namespace qx::tween {
namespace {

/// Takes a value, read and written through two functions, to an end value.
template <class Value, class Get, class Set>
class PropertyMotion final : public TweenMotion {
public:
    // `from_` is a placeholder until begin() reads the real start.
    PropertyMotion(Value to, Get get, Set set) : from_(to), to_(to), get_(std::move(get)), set_(std::move(set)) {}

    void begin() override { from_ = get_(); }
    // At the end `to_` is set as it is, so neither rounding nor the curve can leave the value
    // slightly off.
    void apply(float progress, float curved) override { set_(progress < 1 ? mix(from_, to_, curved) : to_); }

private:
    Value from_;
    Value to_;
    Get get_;
    Set set_;
};

template <class Value, class Get, class Set>
std::unique_ptr<TweenMotion> property(Value to, Get get, Set set) {
    return std::make_unique<PropertyMotion<Value, Get, Set>>(to, std::move(get), std::move(set));
}

// For a plain member that can be written directly, with no setter to go through.
template <class Value>
std::unique_ptr<TweenMotion> field(Value& value, Value to) {
    return property(
        to, [&value] { return value; }, [&value](Value next) { value = next; });
}

// Adds a parabola to the straight way between two world positions.
class JumpMotion final : public TweenMotion {
public:
    JumpMotion(Transform& transform, Vec2 to, float height) : transform_(transform), to_(to), height_(height) {}

    void begin() override { from_ = transform_.position(); }
    void apply(float progress, float t) override {
        // The factor 4 makes the arc peak at exactly `height_`: t = 0.5 gives 4 * 0.5 * 0.5 = 1, t
        // = 0.25 gives 0.75, and both ends give 0.
        transform_.setPosition(progress < 1 ? mix(from_, to_, t) + Vec2(0, 4 * height_ * t * (1 - t)) : to_);
    }

private:
    Transform& transform_;
    Vec2 from_{0};
    Vec2 to_;
    float height_;
};

/// Adds to a channel of a jolt an offset that visits the waypoints, from nothing back to nothing.
template <class Value>
class JoltMotion final : public TweenMotion {
public:
    /// A `haste` below 1 makes the first legs quicker than the last.
    JoltMotion(Value& channel, std::vector<Value> waypoints, float haste)
        : channel_(channel), waypoints_(std::move(waypoints)), haste_(haste) {
        // The zeros at both ends make the offset start and finish at rest; n waypoints passed in
        // make n + 1 legs.
        waypoints_.insert(waypoints_.begin(), Value(0));
        waypoints_.emplace_back(0);
    }

    void apply(float progress, float /*curved*/) override {
        // The whole part of `way` picks the leg and the fraction is the position on it. With 11
        // waypoints and a haste of 0.65, half the time gives about 0.637 * 10 = 6.37: leg 6, a
        // good third through. A haste of 1 would only have reached leg 5.
        const float way = std::pow(progress, haste_) * static_cast<float>(waypoints_.size() - 1);
        const auto leg = static_cast<std::size_t>(way);
        // At progress 1 no leg is left, and adding nothing is the rest position.
        if (leg + 1 >= waypoints_.size()) return;
        channel_ += mix(waypoints_[leg], waypoints_[leg + 1], eased(Ease::InOutSine, way - static_cast<float>(leg)));
    }
    // Clears the whole channel, the shares of other jolts included, so within a step it has to
    // come before any apply() on that channel.
    void withdraw() override { channel_ = Value(0); }

private:
    Value& channel_;
    std::vector<Value> waypoints_;
    float haste_;
};

/// How many times a punch or shake turns round: once at least.
int turnCount(int vibrato, float duration) {
    // A vibrato of 10 over 1 second gives 9 turns; over 0.1 seconds it would give 0, which is
    // raised to 1.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * duration) - 1, 1);
}

// Falls in even steps without reaching 0: four turns give 1, 0.8, 0.6 and 0.4. The closing zero
// waypoint does the rest.
float fadedOut(int turn, int turns) {
    return 1 - static_cast<float>(turn) / static_cast<float>(turns + 1);
}

std::unique_ptr<TweenMotion> punch(Vec2& channel, Vec2 strength, float duration, int vibrato, float elasticity) {
    const int turns = turnCount(vibrato, duration);
    std::vector<Vec2> waypoints;
    // Two more than the turns, for the zeros that JoltMotion adds.
    waypoints.reserve(turns + 2);
    // Even turns go out along `strength` and odd ones to the other side, scaled by elasticity.
    // Nine turns with an elasticity of 0.5 give 1, -0.45, 0.8, -0.35 and so on; an elasticity of 0
    // returns to rest between swings.
    for (int turn = 0; turn < turns; ++turn)
        waypoints.push_back(strength * fadedOut(turn, turns) * (turn % 2 == 0 ? 1 : -elasticity));
    return std::make_unique<JoltMotion<Vec2>>(channel, std::move(waypoints), 0.65f);
}

/// `project` turns a jerk in the plane into the channel's kind of value.
template <class Value, class Project>
std::unique_ptr<TweenMotion> shaking(Value& channel, const Shake& shake, Random& random, const Project& project) {
    const int turns = turnCount(shake.vibrato, shake.duration);
    std::vector<Value> waypoints;
    waypoints.reserve(turns + 2);
    float angle = random.real(0, 360);
    for (int turn = 0; turn < turns; ++turn) {
        waypoints.push_back(project(direction(angle) * shake.strength * (shake.fadeOut ? fadedOut(turn, turns) : 1)));
        // Half a turn leads back across the rest position, give or take the randomness: after 30
        // degrees and with a randomness of 90, the next jerk points somewhere from 120 to 300. A
        // randomness of 0 shakes along a single line.
        angle += 180 + random.real(-shake.randomness, shake.randomness);
    }
    return std::make_unique<JoltMotion<Value>>(channel, std::move(waypoints), 1);
}

Tweener& tweenerOf(const Transform& transform) {
    return transform.object().engine().tweener();
}

Tween start(Transform& transform, float duration, std::unique_ptr<TweenMotion> motion) {
    return tweenerOf(transform).start(transform.object(), &transform, duration, std::move(motion));
}

Tween start(Entity& entity, float duration, std::unique_ptr<TweenMotion> motion) {
    return entity.engine().tweener().start(entity, &entity, duration, std::move(motion));
}

}  // namespace

Tween move(Transform& transform, Vec2 to, float duration) {
    const auto get = [&transform] { return transform.position(); };
    return start(transform, duration, property(to, get, [&transform](Vec2 next) { transform.setPosition(next); }));
}

Tween moveX(Transform& transform, float to, float duration) {
    const auto get = [&transform] { return transform.position().x; };
    // Reads y afresh at each step, so something else may move the transform vertically meanwhile.
    const auto set = [&transform](float next) { transform.setPosition({next, transform.position().y}); };
    return start(transform, duration, property(to, get, set));
}

Tween localMove(Transform& transform, Vec2 to, float duration) {
    return start(transform, duration, field(transform.localPosition, to));
}

Tween localMoveX(Transform& transform, float to, float duration) {
    return start(transform, duration, field(transform.localPosition.x, to));
}

Tween localMoveY(Transform& transform, float to, float duration) {
    return start(transform, duration, field(transform.localPosition.y, to));
}

Tween jump(Transform& transform, Vec2 to, float height, float duration) {
    // The eased t drives both the way and the arc, so the default curve would make the jump start
    // fast and slow down towards landing.
    return start(transform, duration, std::make_unique<JumpMotion>(transform, to, height)).ease(Ease::Linear);
}

Tween scale(Transform& transform, Vec2 to, float duration) {
    return start(transform, duration, field(transform.localScale, to));
}

Tween scale(Transform& transform, float to, float duration) {
    return scale(transform, Vec2(to), duration);
}

Tween rotate(Transform& transform, float to, float duration) {
    // Replaces the start with an equal angle at most 180 degrees from the end. From 350 to 10, the
    // remainder of 340 is -20, so the turn runs from -10 to 10 and not back through 180.
    const auto nearestStart = [&transform, to] { return to + std::remainder(transform.localRotation - to, 360.f); };
    return start(transform, duration,
                 property(to, nearestStart, [&transform](float next) { transform.localRotation = next; }));
}

Tween size(Transform& transform, Vec2 to, float duration) {
    return start(transform, duration, field(transform.size, to));
}

// Works on the jolt and leaves localScale alone, so the rest value needs no restoring.
Tween punchScale(Transform& transform, Vec2 strength, float duration, int vibrato, float elasticity) {
    return start(transform, duration, punch(transform.jolt.scale, strength, duration, vibrato, elasticity));
}

Tween punchPosition(Transform& transform, Vec2 strength, float duration, int vibrato, float elasticity) {
    return start(transform, duration, punch(transform.jolt.position, strength, duration, vibrato, elasticity));
}

Tween shakePosition(Transform& transform, const Shake& shake) {
    Random& random = transform.object().engine().effectsRandom();
    return start(transform, shake.duration,
                 shaking(transform.jolt.position, shake, random, [](Vec2 jerk) { return jerk; }));
}

Tween shakeRotation(Transform& transform, const Shake& shake) {
    // Only the part of each jerk that stands out of the plane turns a flat picture, and that is small.
    Random& random = transform.object().engine().effectsRandom();
    // Capturing by reference is fine here: shaking() calls this while it builds the waypoints and
    // does not keep it.
    const auto aboutViewAxis = [&](Vec2 jerk) { return jerk.x * std::sin(radians(random.real(0, shake.randomness))); };
    return start(transform, shake.duration, shaking(transform.jolt.rotation, shake, random, aboutViewAxis));
}

Tween color(Graphic& graphic, Color to, float duration) {
    return start(graphic, duration, field(graphic.color, to));
}

Tween fade(Graphic& graphic, float to, float duration) {
    return start(graphic, duration, field(graphic.color.a, to));
}

Tween fade(Object& object, float to, float duration) {
    return start(object, duration, field(object.color.a, to));
}

Tween zoom(Camera& camera, float size, float duration) {
    return start(camera, duration, field(camera.orthographicSize, size));
}

Tween shakePosition(Camera& camera, const Shake& shake) {
    // The transform's object remains the owner, but the tween is now filed under the camera, so
    // killing by the transform no longer finds it.
    return shakePosition(camera.transform(), shake).target(camera);
}

Tween value(Entity& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The start is a fixed number, since there is no property to read it from.
    const auto get = [from] { return from; };
    return owner.engine().tweener().start(owner, nullptr, duration, property(to, get, std::move(onUpdate)));
}

Tween delayedCall(Entity& owner, float delay, std::function<void()> action) {
    // A tween with no motion: the delay is its duration, and the action runs as its completion.
    return owner.engine().tweener().start(owner, nullptr, delay, nullptr).unscaled().onComplete(std::move(action));
}

void kill(const Transform& target) {
    tweenerOf(target).kill(&target);
}

void kill(const Entity& target) {
    target.engine().tweener().kill(&target);
}

void complete(const Transform& target) {
    tweenerOf(target).complete(&target);
}

void complete(const Entity& target) {
    target.engine().tweener().complete(&target);
}

bool isTweening(const Transform& target) {
    return tweenerOf(target).isTweening(&target);
}

bool isTweening(const Entity& target) {
    return target.engine().tweener().isTweening(&target);
}

void killAll(Engine& engine) {
    engine.tweener().killAll();
}

}  // namespace qx::tween
