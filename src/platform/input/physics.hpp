#pragma once

#include <functional>
#include <vector>

#include "platform/base/geometry.hpp"
#include "platform/scene/component.hpp"

namespace qx {

/// A box that can be picked at a point and met by a trigger, while its object is shown.
class Collider : public Component {
public:
    /// In local units.
    explicit Collider(Vec2 size, Vec2 centre = Vec2(0)) : box(Rect::around(centre, size)) {}

    Rect box;
    /// Of the colliders at a point, the one with the highest priority is picked; then the newest.
    int priority = 0;

    /// Makes this a trigger from where it stands now. Its way is swept at the end of every step, and each collider that
    /// it enters is reported once, in order along the way, with the place where this object was as they met.
    /// Reports end as soon as the object is destroyed or hidden.
    void setTrigger(std::function<void(Collider& other, Vec2 position)> onContact);

    Rect worldBox() const;

    void onAttach() override;

private:
    friend class Physics;

    std::function<void(Collider&, Vec2)> onContact_;
    Vec2 sweptTo_{0};
    std::vector<Handle<Collider>> touching_;
};

class Physics {
public:
    Physics() { contacts_.reserve(64); }

    /// The collider at a world point, or null.
    Collider* pick(Vec2 point) const;

    void add(Collider& collider) { colliders_.emplace_back(collider); }
    void reportContacts();

private:
    struct Contact {
        float fraction;  ///< Of the way.
        std::size_t collider;
    };

    void sweep(Collider& trigger);

    std::vector<Handle<Collider>> colliders_;
    std::vector<Contact> contacts_;
};

}  // namespace qx
