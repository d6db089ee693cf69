#pragma once

#include <functional>
#include <utility>

#include "platform/scene/object.hpp"

namespace qx {

/// Tells the look of a tower or bullet where a shot goes, so that barrels turn and beams reach. Seen only.
class Aim : public Component {
public:
    /// Both points are in the object's local space.
    using Follow = std::function<void(Vec2 tower, Vec2 target)>;

    explicit Aim(Follow follow) : follow_(std::move(follow)) {}

    /// Takes world positions. An object without an Aim is left alone.
    static void point(Object& object, Vec2 tower, Vec2 target) {
        const Aim* aim = object.get<Aim>();
        if (!aim) return;
        const Affine toLocal = object.transform.localToWorld().inverse();
        aim->follow_(toLocal.point(tower), toLocal.point(target));
    }

private:
    Follow follow_;
};

}  // namespace qx
