#pragma once

#include <string_view>

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"

namespace qx {

class DrawList;
class Font;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48;  ///< Of the em, in the units of the box.
    Color color = kWhite;
    Color outlineColor = kClear;
    float outline = 0;  ///< How far the outline stands out from the letters, as a fraction of the size (up to 0.14).
    float drop = 0;     ///< The outline is repeated this much lower, as a fraction of the size.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1.15F;
};

/// A text set into a box. Text that does not fit shrinks until it does; a box side of 0 sets no limit.
/// <color=#RRGGBB>…</color> tags are understood, and a glyph that the font lacks comes from the next font.
class TextLayout {
public:
    /// Reuses its memory, so a counter can change every frame without allocating.
    void set(std::string_view text, const Font& font, const TextStyle& style, const Rect& box);

    /// `color` stands for the style's colour; its alpha also fades the outline and tagged runs.
    void draw(DrawList& list, const Affine& toScreen, const Color& color) const;

    /// The box around the letters as they were set.
    Rect bounds() const;
    /// The size that the text ended up with.
    float fittedSize() const;
};

}  // namespace qx
