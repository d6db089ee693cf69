#pragma once

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"
#include "platform/scene/component.hpp"

namespace qx {

/// Looks at the world from its object's position. A shake moves the picture but none of the conversions.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 10;
    Color backgroundColor = kBlack;
    /// Kept as settings only: atlas art has smooth edges of its own, so there is no pass for them to switch.
    bool antialiasing = false;
    bool postProcessing = false;

    /// Width over height.
    float aspect() const;
    Vec2 worldToScreen(Vec2 point) const;
    Vec2 screenToWorld(Vec2 pixel) const;
    /// From the world to the screen as it is drawn.
    Affine view() const;

private:
    Affine viewFrom(Vec2 centre) const;
};

}  // namespace qx
