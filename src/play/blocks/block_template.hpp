#pragma once

#include <span>
#include <string_view>

namespace qx {

struct TemplateData;

/// A block's template beside the kind and colour that its copies have.
struct BlockTemplate {
    std::string_view type;
    std::string_view color;
    const TemplateData* recipe = nullptr;
};

/// The first template of that colour, or null.
inline const BlockTemplate* findByColor(std::span<const BlockTemplate> templates, std::string_view color) {
    for (const BlockTemplate& candidate : templates)
        if (candidate.color == color) return &candidate;
    return nullptr;
}

inline bool doWeHaveThisColor(std::string_view color, std::span<const BlockTemplate> avaliable) {
    return findByColor(avaliable, color) != nullptr;
}

}  // namespace qx
