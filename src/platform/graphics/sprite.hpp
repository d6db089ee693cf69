#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

struct SpriteData;

/// A picture in an atlas, or null for none. Valid for as long as the Assets that it came from.
using Sprite = const SpriteData*;

/// Lengths are in design units (those of the drawing's viewBox), y up.
struct SpriteData {
    std::string name;  ///< "coin"; for a part, "mob-01-radish/leaves".
    Vec2 size{0};      ///< The whole viewBox, transparent margins included.
    Vec2 pivot{0};     ///< The point it turns about, from the viewBox's centre. Zero but for parts.
    Rect ink;          ///< The trimmed box that holds its pixels, measured from the pivot.
    Rect uv;           ///< Texture coordinates of ink.min (in min) and ink.max (in max).
    Insets slice;      ///< Nine-slice borders, measured from the viewBox's edges.
    int page = 0;
    bool hidden = false;        ///< A part that is left out of the whole picture, such as closed eyes.
    std::vector<Sprite> parts;  ///< Back to front; empty unless the drawing is a cut-out.
};

}  // namespace qx
