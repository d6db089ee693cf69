/*
 * Draws sprites in world units, and builds, measures and rehangs cut-out figures made of them.
 * addCutOut gives each part a child with its own SpriteRenderer; attachPart can then move such a
 * child under another, and inkBounds unites the boxes of all that have a sprite.
 */
#include "platform/view/sprite_renderer.hpp"

#include "platform/scene/object.hpp"
#include "platform/view/paint.hpp"

namespace qx {

Vec2 SpriteRenderer::size() const {
    return sprite ? sprite->size / kDesignUnitsPerWorldUnit : Vec2(0);
}

void SpriteRenderer::draw(const DrawContext& context) {
    if (!sprite) return;
    constexpr float kScale = 1 / kDesignUnitsPerWorldUnit;
    const Affine place{{flipX ? -kScale : kScale, 0}, {0, kScale}};
    drawSprite(context, sprite, place, {.color = color, .flash = _Tint});
}

void addCutOut(Object& object, Sprite drawing) {
    for (const Sprite sprite : drawing->parts) {
        // Skips the drawing's name and one separator: the part "hero_arm" of the drawing "hero"
        // becomes "arm".
        Object& part = object.addChild(std::string_view(sprite->name).substr(drawing->name.size() + 1));
        part.transform.localPosition = sprite->pivot / kDesignUnitsPerWorldUnit;
        if (sprite->hidden) part.transform.pose.opacity = 0;
        part.add<SpriteRenderer>(sprite);
    }
}

std::optional<Rect> inkBounds(const Object& object) {
    std::optional<Rect> bounds;
    object.forEach<SpriteRenderer>([&bounds](const SpriteRenderer& renderer) {
        if (!renderer.sprite) return;
        Rect ink{renderer.sprite->ink.min / kDesignUnitsPerWorldUnit,
                 renderer.sprite->ink.max / kDesignUnitsPerWorldUnit};
        // Mirroring swaps the ends: ink from x = -1 to 3 becomes -3 to 1, which keeps min below
        // max.
        if (renderer.flipX) ink = {{-ink.max.x, ink.min.y}, {-ink.min.x, ink.max.y}};
        const Rect drawn = renderer.object().transform.localToWorld().bounds(ink);
        bounds = bounds ? bounds->united(drawn) : drawn;
    });
    return bounds;
}

void attachPart(Object& part, Object& carrier) {
    // Read before the change of parent and set again after it, since the same local position would
    // mean another place under the carrier.
    const Vec2 position = part.transform.position();
    part.setParent(carrier);
    part.transform.setPosition(position);
}

}  // namespace qx
