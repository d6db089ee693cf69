#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

/// Lengths are in ems, from the pen, y up.
struct Glyph {
    float advance = 0;
    Rect box;  ///< Of its distance field.
    Rect uv;
    int page = 0;
    /// The characters that stand closer or further than usual when they follow this one, and by how much.
    std::vector<std::pair<char32_t, float>> kerning;

    float advanceBefore(char32_t next) const {
        for (const auto& [character, amount] : kerning)
            if (character == next) return advance + amount;
        return advance;
    }
};

class Font {
public:
    std::unordered_map<char32_t, Glyph> glyphs;
    const Font* next = nullptr;  ///< The fonts form a ring.

    /// From this font or the first after it that has one; null if none has.
    const Glyph* find(char32_t character) const {
        const Font* font = this;
        do {
            if (const auto found = font->glyphs.find(character); found != font->glyphs.end()) return &found->second;
            font = font->next;
        } while (font != this);
        return nullptr;
    }
};

}  // namespace qx
