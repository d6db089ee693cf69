/*
 * Scales both parts by the ratio of the camera's aspect to the design aspect, and places the upper
 * one from the camera's half height and the safe area's top.
 */
#include "play/effects/scale_on_start.hpp"

#include <cstdio>

#include "platform/engine.hpp"

namespace qx {
namespace {

/// The shape of screen that the parts were laid out for.
constexpr float kDesignAspect = 0.5615942f;

void logPair(Engine& engine, const char* format, double first, double second) {
    char line[96];
    std::snprintf(line, sizeof line, format, first, second);
    engine.log(line);
}

}  // namespace

void ScaleOnStart::onFirstFrame() {
    cam = engine().camera();
    const float halfHeight = cam->orthographicSize;
    const float safeTop = cam->screenToWorld(engine().safeArea().max).y;
    const float moveArea = halfHeight - safeTop;
    logPair(engine(), "moveArea=%g %g", moveArea, safeTop);

    const float fit = cam->aspect() / kDesignAspect;
    if (center) center->transform.localScale = Vec2(fit);
    if (!top) return;
    // Half height 5, safe top 4.5 and fit 0.8 give 5 - 4 - 0.5 = 0.5. The sum counts heights from
    // a camera at y = 0.
    const Vec2 position(fit * top->transform.position().x, halfHeight - fit * halfHeight - moveArea);
    top->transform.setPosition(position);
    top->transform.localScale = Vec2(fit);
    logPair(engine(), "top.transform.position=(%.2f, %.2f, 0.00)", position.x, position.y);
}

}  // namespace qx
