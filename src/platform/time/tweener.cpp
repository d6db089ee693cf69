/*
 * Keeps tweens in a list that grows at its end, moves them on in each update and takes the ended
 * ones out when that update is done. A tween ends by losing its owner, whether it ran out or was
 * cut short, and the loops and lookups pass over a state without one. Calls on a Tween find its
 * state by id, so they do nothing once it has ended.
 */
#include "platform/time/tweener.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/time/scheduler.hpp"

namespace qx {

Tween Tweener::start(Entity& owner, const void* target, float duration, std::unique_ptr<TweenMotion> motion) {
    // Both clocks are noted, since unscaled() may choose the other one after the start.
    states_.push_back(std::make_unique<State>(
        State{++lastId_, owner, target, std::max(duration, 0.f), std::move(motion), time_.scaled, time_.unscaled}));
    return {*this, lastId_};
}

void Tweener::kill(const void* target) {
    for (const auto& state : states_)
        if (state->target == target) end(*state);
}

void Tweener::complete(const void* target) {
    // Not those that the completion actions start.
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        State& state = *states_[i];
        if (state.target != target || !state.owner) continue;
        // As in update, the old offset comes off before apply puts on the final one. A tween still
        // in its delay has none yet, and advance begins it.
        if (state.begun && state.motion) state.motion->withdraw();
        advance(state, 1);
    }
}

bool Tweener::isTweening(const void* target) const {
    return std::any_of(states_.begin(), states_.end(),
                       [target](const auto& state) { return state->target == target && state->owner; });
}

void Tweener::killAll() {
    for (const auto& state : states_) end(*state);
}

void Tweener::update() {
    for (const auto& state : states_)
        if (state->begun && state->motion && state->owner) state->motion->withdraw();

    // The count is taken first, so tweens that callbacks start wait for the next update.
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        State& state = *states_[i];
        const double age = state.unscaled ? time_.unscaled - state.madeUnscaled : time_.scaled - state.madeScaled;
        const double elapsed = age - state.delay;
        if (elapsed + kTimeTolerance < 0 || !state.owner) continue;
        // A duration of 0 is over at once, so the division below never meets it. With delay 0.2
        // and duration 0.5, an age of 0.45 gives progress 0.5.
        const bool over = elapsed + kTimeTolerance >= state.duration;
        advance(state, over ? 1 : std::max(static_cast<float>(elapsed / state.duration), 0.f));
    }
    std::erase_if(states_, [](const auto& state) { return !state->owner; });
}

Tweener::State* Tweener::find(std::uint64_t id) const {
    // Ids only grow and erasing keeps the order, so a binary search works.
    const auto found = std::lower_bound(states_.begin(), states_.end(), id,
                                        [](const auto& state, std::uint64_t wanted) { return state->id < wanted; });
    return found != states_.end() && (*found)->id == id && (*found)->owner ? found->get() : nullptr;
}

void Tweener::advance(State& state, float progress) {
    if (state.motion) {
        if (!state.begun) state.motion->begin();
        state.begun = true;
        state.motion->apply(progress, eased(state.ease, progress));
    }
    // A value tween's own callback may have killed it.
    if (progress < 1 || !state.owner) return;
    // Cleared before the callback, so a kill from inside it withdraws nothing and the final value
    // stays.
    state.owner = nullptr;
    if (state.onComplete) state.onComplete();
}

void Tweener::end(State& state) {
    if (state.begun && state.motion && state.owner) state.motion->withdraw();
    state.owner = nullptr;
}

Tween Tween::delay(float seconds) const {
    if (active()) tweener_->find(id_)->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::ease(Ease curve) const {
    if (active()) tweener_->find(id_)->ease = curve;
    return *this;
}

Tween Tween::unscaled() const {
    if (active()) tweener_->find(id_)->unscaled = true;
    return *this;
}

Tween Tween::target(const Entity& entity) const {
    if (active()) tweener_->find(id_)->target = &entity;
    return *this;
}

Tween Tween::onComplete(std::function<void()> action) const {
    if (active()) tweener_->find(id_)->onComplete = std::move(action);
    return *this;
}

bool Tween::active() const {
    return tweener_ && tweener_->find(id_);
}

void Tween::kill() const {
    if (active()) Tweener::end(*tweener_->find(id_));
}

}  // namespace qx
