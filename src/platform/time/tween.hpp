#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/color.hpp"
#include "platform/base/ease.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/transform.hpp"

namespace qx {

class Camera;
class Graphic;
class Tweener;

/// Refers to a tween or delayed call. Once that has ended, and on an empty one, every operation does nothing.
class Tween {
public:
    Tween() = default;
    Tween(Tweener& tweener, std::uint64_t id) : tweener_(&tweener), id_(id) {}

    /// The start value is read when the delay ends. A negative delay counts as none.
    Tween delay(float seconds) const;
    /// OutQuad unless set. Punches and shakes keep their own curves.
    Tween ease(Ease curve) const;
    /// Runs on through a pause.
    Tween unscaled() const;
    /// Files the tween under that object or component, for kill, complete and isTweening.
    Tween target(const Entity& entity) const;
    /// The action may hold whatever outlives the tween's owner: the owner itself, or one of its parents.
    Tween onComplete(std::function<void()> action) const;

    bool active() const;
    void kill() const;

private:
    Tweener* tweener_ = nullptr;
    std::uint64_t id_ = 0;
};

/// A tween is owned by, and filed under, what it is given to change. Tweens run on scaled time.
namespace tween {

/// To a world position.
Tween move(Transform& transform, Vec2 to, float duration);
Tween moveX(Transform& transform, float to, float duration);
Tween localMove(Transform& transform, Vec2 to, float duration);
Tween localMoveX(Transform& transform, float to, float duration);
Tween localMoveY(Transform& transform, float to, float duration);
/// To a world position in one arc that rises `height` above the straight way. Linear unless eased.
Tween jump(Transform& transform, Vec2 to, float height, float duration);
Tween scale(Transform& transform, Vec2 to, float duration);
Tween scale(Transform& transform, float to, float duration);
/// To a local rotation, the shortest way round.
Tween rotate(Transform& transform, float to, float duration);
Tween size(Transform& transform, Vec2 to, float duration);

/// Swings out by `strength` and back. Vibrato is swings a second; elasticity is how far they overshoot the rest value.
Tween punchScale(Transform& transform, Vec2 strength, float duration, int vibrato = 10, float elasticity = 1);
Tween punchPosition(Transform& transform, Vec2 strength, float duration, int vibrato = 10, float elasticity = 1);

struct Shake {
    float duration = 1;
    float strength = 1;
    int vibrato = 10;       ///< Jerks a second.
    float randomness = 90;  ///< Degrees by which a jerk may stray from going straight back.
    bool fadeOut = true;
};
Tween shakePosition(Transform& transform, const Shake& shake);
Tween shakeRotation(Transform& transform, const Shake& shake);

Tween color(Graphic& graphic, Color to, float duration);
Tween fade(Graphic& graphic, float to, float duration);
/// The object together with its children.
Tween fade(Object& object, float to, float duration);

Tween zoom(Camera& camera, float size, float duration);
Tween shakePosition(Camera& camera, const Shake& shake);

/// Hands each step's value to `onUpdate`. Filed under nothing.
Tween value(Entity& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
/// On unscaled time; it dies with its owner and with killAll. Filed under nothing.
Tween delayedCall(Entity& owner, float delay, std::function<void()> action);

// An object, its transform and its graphic are three different targets: name the one that the tween was given.

void kill(const Transform& target);
void kill(const Entity& target);
/// Jumps to the end values and runs the completion actions.
void complete(const Transform& target);
void complete(const Entity& target);
/// Counts tweens that still wait out their delay.
bool isTweening(const Transform& target);
bool isTweening(const Entity& target);
/// Every tween and delayed call; routines and calls by name go on.
void killAll(Engine& engine);

}  // namespace tween
}  // namespace qx
