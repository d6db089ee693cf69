#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"

namespace qx {

class DrawList;
class Font;
struct Glyph;

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 48;  ///< Of the em, in the units of the box.
    Color color = kWhite;
    Color outlineColor = kClear;
    float outline = 0;  ///< How far the outline stands out from the letters, as a fraction of the size (up to 0.14).
    float drop = 0;     ///< The outline is repeated this much lower, as a fraction of the size.
    Align align = Align::Centre;
    bool wrap = false;
    float lineSpacing = 1.15f;
};

/// A text set into a box. Text that does not fit shrinks until it does; a box side of 0 sets no limit.
/// <#RRGGBB>, <color=#RRGGBB> and </color> are understood, and a glyph that the font lacks comes from the next font.
class TextLayout {
public:
    /// Makes room for a text ahead of the frame that first shows it.
    void reserve(std::string_view text);
    /// Reuses its memory, so a counter can change every frame without allocating.
    void set(std::string_view text, const Font& font, const TextStyle& style, const Rect& box);

    /// `color` stands for the style's colour; its alpha also fades the outline and tagged runs.
    void draw(DrawList& list, const Affine& toScreen, const Color& color) const;

    /// The box around the letters as they were set.
    Rect bounds() const { return bounds_; }
    /// The size that the text ended up with.
    float fittedSize() const { return size_; }
    /// Whether every character has a glyph in some font.
    bool complete() const { return complete_; }

private:
    struct Letter {
        char32_t character;
        const Glyph* glyph;  ///< Null for a line feed.
        std::optional<Color> color;
        float advance = 0;  ///< In ems, kerned against the next letter.
        Vec2 pen{0};
    };
    struct Line {
        std::size_t first;
        std::size_t end;
        float width;  ///< In ems.
    };

    void parse(std::string_view text, const Font& font);
    /// Fills `lines_`, and returns the size of the block in ems.
    Vec2 breakLines(float mostWidth);
    /// Breaks the same number of lines again, as near to one length as they will go.
    Vec2 balanceLines(float widest);
    void place(const Rect& box, Vec2 block);
    void drawPass(DrawList& list, const Affine& toScreen, const Color& color, bool outline, float drop) const;

    TextStyle style_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Rect bounds_;
    float size_ = 0;
    bool complete_ = true;
};

}  // namespace qx
