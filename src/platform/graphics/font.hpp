#pragma once

#include <unordered_map>

#include "platform/base/geometry.hpp"

namespace qx {

/// Lengths are in ems, from the pen, y up.
struct Glyph {
    float advance = 0;
    Rect box;  ///< Of its distance field.
    Rect uv;
    int page = 0;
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
