#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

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
    /// For a glyph: the field's value at the edge of the shape, and how much it changes over one screen pixel.
    float edge = 0;
    float fieldPerPixel = 0;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    Color32 flash;
    std::uint8_t page;
    std::uint8_t coverage;  ///< 0 for additive light, which hides nothing beneath it.
    std::uint8_t edge;
    std::uint8_t sharpness;  ///< Of a glyph: screen pixels from end to end of the field. 0 for a sprite.
};

/// A run of quads that one draw call can take.
struct Batch {
    static constexpr std::size_t kMostPages = 8;      ///< The textures that every device can read at once.
    static constexpr std::size_t kMostQuads = 16384;  ///< Indices have 16 bits.

    std::size_t firstQuad = 0;
    std::size_t quads = 0;
    std::bitset<kMostPages> pages;
    float area = 0;  ///< Roughly the pixels that it fills.

    /// Choosing among pages makes each pixel several times dearer where there is no graphics card.
    bool mixesPages() const { return pages.count() > 1; }
};

/// What one frame shows, back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr std::size_t kMostBatches = 12;

    DrawList();

    /// Empties the list; the clip becomes the whole screen.
    void begin(Vec2 screenSize, Color background);

    /// Drops the quad if it lies outside the clip, and cuts it if it crosses the clip's edge.
    void add(const Quad& quad);

    /// Until now each change of page has begun a batch. This joins neighbours, the smallest first, down to
    /// kMostBatches.
    void end();

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    Vec2 screenSize() const { return screenSize_; }
    Color background() const { return background_; }
    /// Four a quad.
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    /// Counts a quad into the last batch, or into a new one if that is full or of another page.
    Batch& batchFor(int page);

    Vec2 screenSize_{0};
    Color background_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace qx
