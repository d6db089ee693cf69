#pragma once

#include "platform/base/color.hpp"
#include "platform/graphics/sprite.hpp"

// Scenery that is drawn straight from a list, without an object for each piece. Lengths are in design units.
namespace qx {

class Engine;
struct DrawContext;

/// How a piece of scenery moves. It follows from the clock alone, so scenery out of sight costs nothing.
enum class StampMotion { Still, Sway, Turn, Twinkle, Glow, Smoke, Flutter, Float };

/// One picture of the scenery.
struct Stamp {
    Sprite sprite = nullptr;
    Vec2 at{0};     ///< Of the sprite's pivot.
    Vec2 scale{1};  ///< A negative x mirrors it.
    Color color;
    StampMotion motion = StampMotion::Still;
    float depth = 0;  ///< The y at which it meets the ground.
};

/// The clock that scenery moves by. It runs on in a pause.
float sceneryClock(Engine& engine);

void drawStamp(const DrawContext& context, const Stamp& stamp, float clock);

}  // namespace qx
