#pragma once

#include <memory>
#include <vector>

#include "platform/time/tween.hpp"

namespace qx {

struct Time;

/// What a tween does. It is called only while the tween's owner lives.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// When the delay ends.
    virtual void begin() {}
    /// `progress` runs from 0 to exactly 1; `curved` is that through the tween's ease.
    virtual void apply(float progress, float curved) = 0;
    /// Takes away an offset: before each step's sum, and when the tween is cut short.
    virtual void withdraw() {}
};

/// Runs the tweens and delayed calls, oldest first. The game uses it through tween.hpp.
class Tweener {
public:
    explicit Tweener(const Time& time) : time_(time) {}

    /// `target` is what it is filed under, if anything; a delayed call has no motion.
    Tween start(Entity& owner, const void* target, float duration, std::unique_ptr<TweenMotion> motion);

    void kill(const void* target);
    void complete(const void* target);
    bool isTweening(const void* target) const;
    void killAll();

    void update();
    /// Tweens and delayed calls ever started.
    std::uint64_t madeCount() const { return lastId_; }

private:
    friend class Tween;

    struct State {
        std::uint64_t id;
        Handle<Entity> owner;  ///< Absent once it has ended.
        const void* target;
        float duration;
        std::unique_ptr<TweenMotion> motion;
        double madeScaled;
        double madeUnscaled;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool begun = false;
        std::function<void()> onComplete;
    };

    /// Null once it has ended.
    State* find(std::uint64_t id) const;
    static void advance(State& state, float progress);
    static void end(State& state);

    const Time& time_;
    /// In order of id. Ended ones are removed only after an update, so callbacks never pull one from under a loop.
    std::vector<std::unique_ptr<State>> states_;
    std::uint64_t lastId_ = 0;
};

}  // namespace qx
