#pragma once

#include <optional>

#include "platform/graphics/sprite.hpp"
#include "platform/view/graphic.hpp"

namespace qx {

/// Draws a sprite at its natural size, 128 design units to one local unit, with its pivot at the origin.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Sprite picture = nullptr, int order = 0) : sprite(picture) { sorting.order = order; }

    Sprite sprite;
    /// The picture's colours move towards this one by its alpha: the flash of a hit. Outlines and shadows stay dark.
    Color _Tint = kClear;
    bool flipX = false;

    /// The size of the whole drawing in local units.
    Vec2 size() const;

    void draw(const DrawContext& context) override;
};

/// Gives the object a child for each part of a drawing, named after the part and standing on its pivot, ready to be
/// animated. Hidden parts start with a pose opacity of 0.
void addCutOut(Object& object, Sprite drawing);

/// The box in the world that the sprites of the object and its shown children cover at rest, animation aside. Nothing
/// if they draw none.
std::optional<Rect> inkBounds(const Object& object);

/// Hangs one part on another so that it follows it, keeping its place. It is then drawn after that part.
void attachPart(Object& part, Object& carrier);

}  // namespace qx
