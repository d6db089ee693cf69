#pragma once

#include <vector>

#include "platform/base/color.hpp"
#include "platform/graphics/sprite.hpp"

namespace qx {

class Assets;
struct MapLayout;

/// How a piece of scenery moves. It follows from the clock alone, so scenery out of sight costs nothing.
enum class Motion { Still, Sway, Turn, Twinkle, Glow, Smoke, Flutter, Float };

/// One picture of the scenery.
struct Stamp {
    Sprite sprite = nullptr;
    Vec2 at{0};     ///< Of the sprite's pivot.
    Vec2 scale{1};  ///< A negative x mirrors it.
    Color color;
    Motion motion = Motion::Still;
    float depth = 0;  ///< The y at which it meets the ground.
};

/// Each layer is sorted from the top of the map down, which is back to front.
struct Scenery {
    /// No picture reaches further up or down from its depth.
    static constexpr float kStampReach = 620;

    std::vector<Stamp> underRoad;
    std::vector<Stamp> overRoad;
    std::vector<Stamp> standing;
    std::vector<Stamp> air;
};

/// Fills what the layout leaves free. The same for every run.
Scenery plantScenery(const MapLayout& map, const Assets& assets);

}  // namespace qx
