#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace qx {

class Engine;

/// Anything in the scene that handles can refer to and that can own tweens and delayed calls.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Engine& engine() const { return *engine_; }

protected:
    Entity() = default;
    ~Entity() = default;

private:
    template <class T>
    friend class Handle;
    friend class Scene;

    Engine* engine_ = nullptr;
    std::uint32_t* generation_ = nullptr;  ///< Outlives the entity, and counts up when it goes.
};

/// A reference to an object or component that reads as absent once that is destroyed. It must not outlive the engine.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& entity) : entity_(&entity), current_(entity.Entity::generation_), generation_(*current_) {}
    Handle(T* entity) {
        if (entity) *this = Handle(*entity);
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return current_ && *current_ == generation_ ? entity_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() && "the handle's entity is gone");
        return get();
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* entity_ = nullptr;
    const std::uint32_t* current_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace qx
