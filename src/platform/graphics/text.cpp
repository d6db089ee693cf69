/*
 * Turns a string into glyph quads in two phases. set() parses the text into letters, breaks them
 * into lines at ever smaller sizes until the block fits, and gives each letter its pen position;
 * draw() reads only that stored result. Widths stay in ems until place(), so trying another size
 * needs new line breaks but no new parse. Lines are index ranges into letters_, so the letters
 * must not change once the lines are broken.
 */
#include "platform/graphics/text.hpp"

#include <charconv>
#include <limits>

#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/font.hpp"

namespace qx {
namespace {

/// Ems from the edge of a glyph to either end of its distance field, as the baker makes them.
constexpr float kFieldReach = 3.f / 16;
/// From the middle of a line down to its baseline: half the height of capitals and digits.
constexpr float kBaselineDrop = 0.35f;
// Sixty steps of 0.96 leave about 0.086 of the style's size, so 48 can fall to about 4.1. Text
// that still does not fit is placed at that size and overflows.
constexpr float kShrinkStep = 0.96f;
constexpr int kMostShrinkSteps = 60;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The text must not be empty. A stray continuation byte counts as one character, so each call
// consumes at least one byte, and the cap at text.size() keeps a sequence that is cut short from
// reading past the end.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t bytes = std::min<std::size_t>(lead < 0xC0   ? 1
                                                    : lead < 0xE0 ? 2
                                                    : lead < 0xF0 ? 3
                                                                  : 4,
                                                    text.size());
    // The shift leaves the payload bits of the lead byte: E4 B8 AD has three bytes, so the mask is
    // 0x0F, and 4, 0x38 and 0x2D join up to U+4E2D.
    char32_t character = bytes == 1 ? lead : lead & (0x7Fu >> bytes);
    for (std::size_t i = 1; i < bytes; ++i) character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    text.remove_prefix(bytes);
    return character;
}

/// Takes a colour tag off the front of the text, if one stands there.
bool takeTag(std::string_view& text, std::optional<Color>& color) {
    // Tags do not nest: closing one returns to no colour at all, not to the colour before it.
    if (constexpr std::string_view kClose = "</color>"; text.starts_with(kClose)) {
        text.remove_prefix(kClose.size());
        color.reset();
        return true;
    }
    for (const std::string_view open : {"<#", "<color=#"}) {
        const std::size_t end = open.size() + 6;
        if (!text.starts_with(open) || text.size() <= end || text[end] != '>') continue;
        std::uint32_t hex = 0;
        // All six digits must be consumed. "<#12G456>" stops at the G, so it is no tag and its
        // characters are set as text.
        if (std::from_chars(&text[open.size()], &text[end], hex, 16).ptr != &text[end]) continue;
        color = rgb(hex);
        text.remove_prefix(end + 1);
        return true;
    }
    return false;
}

/// Chinese has no spaces: a line may end after any character, but punctuation stays with what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ，。、！？：；）」”…,.!?%";
    constexpr std::u32string_view kOpening = U"（「“";
    constexpr char32_t kFirstIdeograph = 0x2E80;
    // The bans come first because the full-width marks also count as ideographs below. The space
    // is among the closing marks, so spaces stay at the end of a line instead of starting the
    // next.
    if (kClosing.find(after) != std::u32string_view::npos || kOpening.find(before) != std::u32string_view::npos)
        return false;
    return before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

}  // namespace

void TextLayout::set(std::string_view text, const Font& font, const TextStyle& style, const Rect& box) {
    style_ = style;
    parse(text, font);

    const Vec2 room(box.size().x > 0 ? box.size().x : kUnlimited, box.size().y > 0 ? box.size().y : kUnlimited);
    size_ = style.size;
    for (int step = 0;; ++step) {
        // The limit is in ems, so it grows as the size shrinks: a box 480 wide holds 10 ems at
        // size 48 and about 10.4 one step later, which can also save a line.
        const Vec2 block = breakLines(style.wrap ? room.x / size_ : kUnlimited);
        const bool fits = block.x * size_ <= room.x && block.y * size_ <= room.y;
        const bool balanced = style.wrap && style.align == Align::Centre && lines_.size() > 1;
        // Balancing starts from the widest line and keeps the line count, so the block still fits
        // afterwards.
        if (fits || step == kMostShrinkSteps) return place(box, balanced ? balanceLines(block.x) : block);
        size_ *= kShrinkStep;
    }
}

void TextLayout::reserve(std::string_view text) {
    // A counter gains digits without asking for more.
    constexpr std::size_t kFewestLetters = 8;
    // Each letter takes at least one byte, so the byte count is enough for the letters.
    letters_.reserve(std::max(text.size(), kFewestLetters));
    lines_.reserve(1 + text.size() / kFewestLetters);
}

void TextLayout::parse(std::string_view text, const Font& font) {
    letters_.clear();
    complete_ = true;
    std::optional<Color> color;
    while (!text.empty()) {
        if (takeTag(text, color)) continue;
        const char32_t character = takeCharacter(text);
        const Glyph* glyph = font.find(character);
        if (!glyph && character != '\n') {
            complete_ = false;
            continue;
        }
        // The kerned advance is known only when the next letter arrives, so it is filled in one
        // letter late. The last letter keeps its plain advance.
        if (!letters_.empty() && letters_.back().glyph)
            letters_.back().advance = letters_.back().glyph->advanceBefore(character);
        letters_.push_back({character, glyph, color, glyph ? glyph->advance : 0});
    }
}

Vec2 TextLayout::breakLines(float mostWidth) {
    lines_.clear();
    float widest = 0;
    for (std::size_t first = 0; first < letters_.size();) {
        Line line{first, first, 0};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.end < letters_.size() && letters_[line.end].glyph; ++line.end) {
            const Letter& letter = letters_[line.end];
            // Remembers the line as it stood before this letter. With letters and spaces of 0.5 em
            // and a limit of 2, "ab cd" overflows at the d and goes back to "ab " with a width of
            // 1.
            if (line.end > first && mayBreakBetween(letters_[line.end - 1].character, letter.character))
                atLastBreak = line;
            pen += letter.advance;
            if (letter.character == ' ') continue;
            // A word with no break in it runs past the limit; the excess width then makes set()
            // shrink the text.
            if (pen > mostWidth && atLastBreak) {
                line = *atLastBreak;
                break;
            }
            line.width = pen;
        }
        lines_.push_back(line);
        widest = std::max(widest, line.width);
        // Steps over the line feed that ended the line. Two in a row give an empty line, but one
        // at the very end of the text opens no further line.
        first = line.end + (line.end < letters_.size() && !letters_[line.end].glyph ? 1 : 0);
    }
    return {widest, 1 + style_.lineSpacing * (static_cast<float>(lines_.size()) - 1)};
}

Vec2 TextLayout::balanceLines(float widest) {
    const std::size_t count = lines_.size();
    float tooNarrow = widest / 2;
    // Bisects for the narrowest limit that needs no extra line. Six halvings narrow the gap from a
    // half to 1/128 of the starting width.
    for (int halving = 0; halving < 6; ++halving) {
        const float width = (widest + tooNarrow) / 2;
        breakLines(width);
        (lines_.size() > count ? tooNarrow : widest) = width;
    }
    // The last width tried may have been too narrow, so the lines are broken again at the
    // narrowest one that worked.
    return breakLines(widest);
}

void TextLayout::place(const Rect& box, Vec2 block) {
    // Relies on the order of Align: Left, Centre and Right become 0, 0.5 and 1. Vertically the
    // block is always centred.
    const Vec2 alignment(static_cast<float>(style_.align) / 2, 0.5f);
    bounds_.min = box.at(alignment) - block * size_ * alignment;
    bounds_.max = bounds_.min + block * size_;

    float baseline = bounds_.max.y - (0.5f + kBaselineDrop) * size_;
    for (const Line& line : lines_) {
        float x = box.at(alignment).x - line.width * size_ * alignment.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            letters_[i].pen = {x, baseline};
            x += letters_[i].advance * size_;
        }
        baseline -= style_.lineSpacing * size_;
    }
}

void TextLayout::draw(DrawList& list, const Affine& toScreen, const Color& color) const {
    if (!toScreen.bounds(bounds_.grown(size_)).overlaps(list.clip())) return;
    if (style_.outlineColor.a > 0) {
        // Squaring makes the outline fade faster than the letters that lie over it: at alpha 0.5
        // it is faded by 0.25.
        const Color outline = style_.outlineColor.faded(color.a * color.a);
        if (style_.drop > 0) drawPass(list, toScreen, outline, true, style_.drop);
        drawPass(list, toScreen, outline, true, 0);
    }
    drawPass(list, toScreen, color, false, 0);
}

void TextLayout::drawPass(DrawList& list, const Affine& toScreen, const Color& color, bool outline, float drop) const {
    const float pixelsPerEm = size_ * length(toScreen.y);
    // A transform that is squashed flat would otherwise divide by zero below.
    if (pixelsPerEm <= 0) return;
    // The field spans 0.375 em and the letter's contour lies at 0.5, so an outline of 0.075 em
    // moves the edge out by 0.2, to 0.3.
    Quad quad{.edge = 0.5f - (outline ? style_.outline / (2 * kFieldReach) : 0),
              .fieldPerPixel = 1 / (2 * kFieldReach * pixelsPerEm)};
    for (const Letter& letter : letters_) {
        if (!letter.glyph || letter.character == ' ') continue;
        const Vec2 pen = letter.pen - Vec2(0, drop * size_);
        const Rect box{pen + letter.glyph->box.min * size_, pen + letter.glyph->box.max * size_};
        quad.corners = toScreen.corners(box);
        quad.colors.fill(packed(letter.color && !outline ? letter.color->withAlpha(color.a) : color));
        quad.uv = letter.glyph->uv;
        quad.page = letter.glyph->page;
        list.add(quad);
    }
}

}  // namespace qx
