#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/handle.hpp"

namespace qx {

class Component;
class Object;
class Transform;

/// Names a running routine; 0 is none.
using RoutineId = std::uint64_t;

/// A component's routines. They run on scaled time, and stop when it stops them or its object is hidden.
/// One that is started on a hidden object never runs.
class Routines {
public:
    explicit Routines(Component& owner) : owner_(owner) {}

    RoutineId after(float delay, std::function<void()> action);
    /// Waits, acts, and so on without end.
    RoutineId every(float interval, std::function<void()> action);
    /// Runs in every frame from the next on, paused ones too, for as long as it returns true.
    RoutineId eachFrame(std::function<bool()> step);
    void stop(RoutineId id);
    void stopAll();

private:
    Component& owner_;
};

/// Behaviour attached to an object. The constructor runs before it is attached: object() and engine() hold from
/// onAttach on. The hooks come in the order they are declared in.
class Component : public Entity {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    Transform& transform() const { return *transform_; }

    Routines routines() { return Routines(*this); }
    /// A call by name: on scaled time, also while hidden, until cancelInvoke names it. The name must be a literal.
    void invoke(std::string_view name, float delay, std::function<void()> call);
    void cancelInvoke(std::string_view name);

    /// Whether it has had its first frame.
    bool started() const { return started_; }

    /// Inside Object::add, shown or not. Its siblings and its own fields may not be set yet.
    virtual void onAttach() {}
    /// Once, when its object is built and first shown.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// When every object of the scene has been created and enabled.
    virtual void onSceneLoaded(std::string_view /*scene*/) {}
    virtual void onFirstFrame() {}
    /// Every step while shown, with the scaled frame time, which is 0 in a pause.
    virtual void onFrame(float /*deltaTime*/) {}
    virtual void onFocus(bool /*hasFocus*/) {}
    /// The application went to the background or came back.
    virtual void onPause(bool /*paused*/) {}
    /// Also just before it is destroyed, but not when the whole engine is torn down.
    virtual void onDisable() {}

private:
    friend class Scene;

    Object* object_ = nullptr;
    Transform* transform_ = nullptr;
    std::uint64_t serial_ = 0;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
};

}  // namespace qx
