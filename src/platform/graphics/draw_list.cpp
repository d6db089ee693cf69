#include "platform/graphics/draw_list.hpp"

#include <cmath>

namespace qx {
namespace {

Rect boundsOf(const std::array<Vec2, 4>& c) {
    return {{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y})},
            {std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})}};
}

Color32 between(Color32 a, Color32 b, float t) {
    const auto byte = [t](float from, float to) { return static_cast<std::uint8_t>(std::lround(mix(from, to, t))); };
    return {byte(a.r, b.r), byte(a.g, b.g), byte(a.b, b.b), byte(a.a, b.a)};
}

/// A convex polygon: a quad with a corner more for each edge of the clip.
struct Polygon {
    std::array<Vertex, 12> points;
    std::size_t count = 0;
};

/// The part of the polygon where side × (coordinate - limit) is not negative.
Polygon cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count && kept.count + 2 <= kept.points.size(); ++i) {
        const Vertex& a = polygon.points[i];
        const Vertex& b = polygon.points[(i + 1) % polygon.count];
        const float inA = side * (a.position[axis] - limit);
        const float inB = side * (b.position[axis] - limit);
        if (inA >= 0) kept.points[kept.count++] = a;
        if (inA * inB >= 0) continue;
        const float t = inA / (inA - inB);
        Vertex& crossing = kept.points[kept.count++] = a;
        crossing.position = mix(a.position, b.position, t);
        crossing.uv = mix(a.uv, b.uv, t);
        crossing.color = between(a.color, b.color, t);
    }
    return kept;
}

}  // namespace

void DrawList::begin(Vec2 screenSize, Color background) {
    screenSize_ = screenSize;
    background_ = background;
    clip_ = {Vec2(0), screenSize};
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const Quad& quad) {
    const Rect bounds = boundsOf(quad.corners);
    if (bounds.empty() || !bounds.overlaps(clip_)) return;

    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 1.F, 255.F)); };
    const bool glyph = quad.fieldPerPixel > 0;
    const Rect& uv = quad.uv;
    const std::array<Vec2, 4> uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    Polygon polygon;
    for (; polygon.count < 4; ++polygon.count)
        polygon.points[polygon.count] = {.position = quad.corners[polygon.count],
                                         .uv = uvs[polygon.count],
                                         .color = quad.colors[polygon.count],
                                         .flash = quad.flash,
                                         .coverage = static_cast<std::uint8_t>(quad.additive ? 0 : 255),
                                         .edge = byte(quad.edge * 255),
                                         .sharpness = glyph ? byte(1 / quad.fieldPerPixel) : std::uint8_t{0}};

    // The screen's own edges need no cutting.
    for (int axis = 0; axis < 2; ++axis) {
        if (clip_.min[axis] > std::max(bounds.min[axis], 0.F)) polygon = cut(polygon, axis, clip_.min[axis], 1);
        if (clip_.max[axis] < std::min(bounds.max[axis], screenSize_[axis]))
            polygon = cut(polygon, axis, clip_.max[axis], -1);
    }

    // A fan of quads; the last may be a triangle with a doubled corner.
    for (std::size_t next = 1; next + 1 < polygon.count; next += 2) {
        const std::uint8_t slot = takeSlot(quad.page);
        for (const std::size_t corner : {std::size_t{0}, next, next + 1, std::min(next + 2, polygon.count - 1)})
            vertices_.emplace_back(polygon.points[corner]).slot = slot;
    }
}

std::uint8_t DrawList::takeSlot(int page) {
    if (!batches_.empty() && batches_.back().quads < Batch::kMostQuads) {
        Batch& batch = batches_.back();
        std::size_t slot = 0;
        while (slot < batch.pageCount && batch.pages[slot] != page) ++slot;
        if (slot < Batch::kMostPages) {
            batch.pages[slot] = page;
            batch.pageCount = std::max(batch.pageCount, slot + 1);
            ++batch.quads;
            return static_cast<std::uint8_t>(slot);
        }
    }
    batches_.push_back({.firstQuad = vertices_.size() / 4, .quads = 1, .pages = {page}, .pageCount = 1});
    return 0;
}

}  // namespace qx
