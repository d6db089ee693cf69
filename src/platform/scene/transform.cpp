/*
 * Places objects relative to their parents and converts between local and world space by walking
 * up the parent chain on each call, with nothing cached. Play uses the rest values alone;
 * drawnToParent adds the displacements that are only seen.
 */
#include "platform/scene/transform.hpp"

#include "platform/scene/object.hpp"

namespace qx {
namespace {

Affine parentToWorld(const Object& object) {
    return object.parent() ? object.parent()->transform.localToWorld() : Affine{};
}

}  // namespace

Vec2 Transform::position() const {
    return parentToWorld(object_).point(localPosition);
}

void Transform::setPosition(Vec2 world) {
    // Needs non-zero scales on all ancestors, since a flattened space has no inverse.
    localPosition = parentToWorld(object_).inverse().point(world);
}

Vec2 Transform::worldScale() const {
    return object_.parent() ? object_.parent()->transform.worldScale() * localScale : localScale;
}

Affine Transform::localToWorld() const {
    Affine result = Affine::from(localPosition, localRotation, localScale);
    for (const Object* above = object_.parent(); above; above = above->parent()) {
        const Transform& next = above->transform;
        // Each ancestor multiplies from the left, so the innermost transform applies first.
        result = Affine::from(next.localPosition, next.localRotation, next.localScale) * result;
    }
    return result;
}

Affine Transform::drawnToParent() const {
    // Jolt scale rests at 0 and is added, while pose and press scales rest at 1 and multiply: (1 +
    // 0.25) * 2 * 0.5 = 1.25.
    return Affine::from(localPosition + pose.offset + jolt.position, localRotation + pose.rotation + jolt.rotation,
                        (localScale + jolt.scale) * pose.scale * pressScale);
}

Transform& Transform::anchor(Vec2 point, Vec2 offset) {
    localPosition = object_.parent()->transform.rect().at(point) + offset;
    return *this;
}

Transform& Transform::stretch(const Insets& insets) {
    const Rect area = object_.parent()->transform.rect().inset(insets);
    size = area.size();
    // The pivot must be set beforehand. With an area from -40 to 40 and pivot 0, the size is 80
    // and the position -40, so the rectangle covers the area again.
    localPosition = area.at(pivot);
    return *this;
}

}  // namespace qx
