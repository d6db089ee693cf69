#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/text.hpp"
#include "platform/view/graphic.hpp"

namespace qx {

/// Text in its object's rectangle, on the canvas or in the world; the style's size is in local units.
/// It starts with the basic font and the style's colour, which `color` then stands for.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style, std::string_view text = {}) : style_(style), text_(text) {
        color = style.color;
    }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const Font* font() const { return font_; }
    /// Null leaves the font as it is.
    void setFont(const Font* font);
    const TextStyle& style() const { return style_; }

    /// Set on demand, so text that nobody looks at costs nothing.
    const TextLayout& layout();

    void onAttach() override;
    void draw(const DrawContext& context) override;

private:
    TextStyle style_;
    std::string text_;
    const Font* font_ = nullptr;
    TextLayout layout_;
    Rect laidOutIn_;
    bool stale_ = true;
};

}  // namespace qx
