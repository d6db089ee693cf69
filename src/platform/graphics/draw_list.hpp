#pragma once

#include <array>

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"

namespace qx {

/// Four corners in screen pixels, y up: bottom left, bottom right, top right, top left of the picture.
struct Quad {
    std::array<Vec2, 4> corners{};
    std::array<Color32, 4> colors{};  ///< Multiply the picture.
    Rect uv;                          ///< At the first corner (min) and at the third (max).
    Color32 flash{0, 0, 0, 0};        ///< The picture's colour moves towards this one by its alpha.
    int page = 0;
    bool additive = false;
};

/// What one frame shows, back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Empties the list; the clip becomes the whole screen.
    void begin(Vec2 screenSize, Color background);

    /// Drops the quad if it lies outside the clip, and cuts it if it crosses the clip's edge.
    void add(const Quad& quad);

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

private:
    Rect clip_;
};

}  // namespace qx
