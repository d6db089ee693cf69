/*
 * Passes a component's routines and named calls on to the engine's scheduler, with the component
 * as their owner. They need engine(), so they cannot be used in a component's constructor.
 */
#include "platform/scene/component.hpp"

#include "platform/engine.hpp"
#include "platform/time/scheduler.hpp"

namespace qx {

RoutineId Routines::after(float delay, std::function<void()> action) {
    // The result tells the scheduler whether to go on: false makes this a single run, where
    // every() returns true to repeat.
    return owner_.engine().scheduler().startRoutine(owner_, delay, [action = std::move(action)] {
        action();
        return false;
    });
}

RoutineId Routines::every(float interval, std::function<void()> action) {
    return owner_.engine().scheduler().startRoutine(owner_, interval, [action = std::move(action)] {
        action();
        return true;
    });
}

RoutineId Routines::eachFrame(std::function<bool()> step) {
    // Having no interval, as opposed to one of 0, marks a routine that runs in each frame.
    return owner_.engine().scheduler().startRoutine(owner_, std::nullopt, std::move(step));
}

void Routines::stop(RoutineId id) {
    owner_.engine().scheduler().stopRoutine(id);
}

void Routines::stopAll() {
    owner_.engine().scheduler().cancel(owner_, {});
}

void Component::invoke(std::string_view name, float delay, std::function<void()> call) {
    engine().scheduler().invoke(*this, name, delay, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    engine().scheduler().cancel(*this, name);
}

}  // namespace qx
