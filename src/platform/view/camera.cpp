/*
 * Converts between world and screen through one mapping; only view() adds the jolt, so touches do
 * not shake with the picture.
 */
#include "platform/view/camera.hpp"

#include "platform/engine.hpp"

namespace qx {

float Camera::aspect() const {
    return engine().screenSize().x / engine().screenSize().y;
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    return viewFrom(transform().localPosition).point(point);
}

Vec2 Camera::screenToWorld(Vec2 pixel) const {
    return viewFrom(transform().localPosition).inverse().point(pixel);
}

Affine Camera::view() const {
    return viewFrom(transform().localPosition + transform().jolt.position);
}

Affine Camera::viewFrom(Vec2 centre) const {
    const Vec2 screen = engine().screenSize();
    // A size of 10 on a screen 1920 pixels high gives 96 pixels a unit.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    return Affine::from(screen / 2.f - centre * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace qx
