/*
 * Lays text out when it is drawn or asked for, and again only after a change of text, font or
 * rectangle. It needs a font, which attaching provides.
 */
#include "platform/ui/label.hpp"

#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"

namespace qx {

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reserve(text);
    stale_ = true;
}

void Label::setFont(const Font* font) {
    if (!font || font == font_) return;
    font_ = font;
    stale_ = true;
}

const TextLayout& Label::layout() {
    const Rect box = transform().rect();
    // The transform does not report a new size, so the box is compared each time.
    if (stale_ || box.min != laidOutIn_.min || box.max != laidOutIn_.max) layout_.set(text_, *font_, style_, box);
    laidOutIn_ = box;
    stale_ = false;
    return layout_;
}

void Label::onAttach() {
    Graphic::onAttach();
    setFont(engine().assets().font("basic"));
}

void Label::draw(const DrawContext& context) {
    layout().draw(context.list, context.toScreen, color * context.color);
}

}  // namespace qx
