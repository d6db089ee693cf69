#pragma once

#include <optional>
#include <span>

#include "platform/graphics/sprite.hpp"
#include "platform/view/graphic.hpp"

// The ways to draw a sprite, for the engine's graphics and for the game's own.
// A cut-out that was baked only in parts is put together from them.
namespace qx {

/// A drawing of 128 design units is one world unit wide.
inline constexpr float kDesignUnitsPerWorldUnit = 128;

struct Paint {
    Color color;
    std::optional<Color> bottomColor;  ///< Makes a vertical gradient of the colour.
    Color flash = kClear;              ///< The picture's colours move towards this one by its alpha.
    bool additive = false;
};

/// `place` maps the sprite's design units, measured from its pivot, to local space.
void drawSprite(const DrawContext& context, Sprite sprite, const Affine& place, const Paint& paint);

/// Stretches the whole drawing over `box`, but for its slice borders, which are `borderScale` local units a design
/// unit (less where they would overlap). Only what lies inside `window` is drawn.
void drawSliced(const DrawContext& context, Sprite sprite, const Rect& box, float borderScale, const Rect& window,
                const Paint& paint);

/// A ribbon along the points, the drawing's x running along it and its y across. The drawing repeats about every
/// `repeatLength` local units, or is stretched once over the whole way if that is 0.
void drawStrip(const DrawContext& context, Sprite sprite, std::span<const Vec2> points, float width, float repeatLength,
               const Paint& paint);

}  // namespace qx
