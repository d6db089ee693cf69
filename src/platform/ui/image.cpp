/*
 * Fits a sprite to its object's rectangle and hands it to drawSliced.
 */
#include "platform/ui/image.hpp"

#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/view/paint.hpp"

namespace qx {

void Image::onAttach() {
    Graphic::onAttach();
    if (sprite && transform().size == Vec2(0)) transform().size = sprite->size;
}

void Image::draw(const DrawContext& context) {
    const Sprite shown = sprite ? sprite : engine().assets().white();
    Rect box = transform().rect();
    if (preserveAspect) {
        // A 50x50 sprite in a 200x100 box fits 4 and 2 times; the smaller gives 100x100.
        const Vec2 fit = box.size() / shown->size;
        box = Rect::around(box.centre(), shown->size * std::min(fit.x, fit.y));
    }
    // Filling narrows the window, not the box, so the borders are cut rather than squeezed.
    const Rect filled{box.min, box.at({fillAmount, 1})};
    drawSliced(context, shown, box, borderScale, filled,
               {.color = color, .bottomColor = bottomColor, .additive = additive});
}

}  // namespace qx
