/*
 * Collects the quads of a frame as vertices and groups them into batches for drawing. begin()
 * resets the list, add() drops or cuts each quad against the current clip and counts what is left
 * into batches, and end() joins batches when there are too many. Only neighbours are joined, which
 * keeps the order from back to front and leaves each batch one unbroken run of vertices.
 */
#include "platform/graphics/draw_list.hpp"

#include <cmath>
#include <utility>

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
    // One corner adds at most two points, so this check keeps the writes inside the array.
    for (std::size_t i = 0; i < polygon.count && kept.count + 2 <= kept.points.size(); ++i) {
        const Vertex& a = polygon.points[i];
        const Vertex& b = polygon.points[(i + 1) % polygon.count];
        // Signed distances from the limit, positive on the kept side. With limit 10 and side 1, an
        // edge from 4 to 14 gives -6 and 4, so t is 0.6 and the crossing lies at 10.
        const float inA = side * (a.position[axis] - limit);
        const float inB = side * (b.position[axis] - limit);
        if (inA >= 0) kept.points[kept.count++] = a;
        // Past this line the signs differ, so the division cannot be by zero. An end exactly on
        // the limit makes no second point.
        if (inA * inB >= 0) continue;
        const float t = inA / (inA - inB);
        // Copying the corner brings along flash, page and the other values that are equal at every
        // corner.
        Vertex& crossing = kept.points[kept.count++] = a;
        crossing.position = mix(a.position, b.position, t);
        crossing.uv = mix(a.uv, b.uv, t);
        crossing.color = between(a.color, b.color, t);
    }
    return kept;
}

/// The pixels that would newly have to choose among pages if the two were drawn as one.
float costOfJoining(const Batch& a, const Batch& b) {
    return (a.mixesPages() ? 0 : a.area) + (b.mixesPages() ? 0 : b.area);
}

}  // namespace

DrawList::DrawList() {
    // Several times the busiest scene's, so that no frame has to grow them.
    vertices_.reserve(std::size_t{4} * 4096);
    batches_.reserve(1024);
}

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

    // Never 0, because sharpness 0 marks a sprite. A fieldPerPixel of 0.125 gives 8, and one of 4
    // still gives 1.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 1.f, 255.f)); };
    const bool glyph = quad.fieldPerPixel > 0;
    const Rect& uv = quad.uv;
    const std::array<Vec2, 4> uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    Polygon polygon;
    for (; polygon.count < 4; ++polygon.count)
        polygon.points[polygon.count] = {.position = quad.corners[polygon.count],
                                         .uv = uvs[polygon.count],
                                         .color = quad.colors[polygon.count],
                                         .flash = quad.flash,
                                         .page = static_cast<std::uint8_t>(quad.page),
                                         .coverage = static_cast<std::uint8_t>(quad.additive ? 0 : 255),
                                         .edge = byte(quad.edge * 255),
                                         .sharpness = glyph ? byte(1 / quad.fieldPerPixel) : std::uint8_t{0}};

    // The screen's own edges need no cutting.
    for (int axis = 0; axis < 2; ++axis) {
        if (clip_.min[axis] > std::max(bounds.min[axis], 0.f)) polygon = cut(polygon, axis, clip_.min[axis], 1);
        if (clip_.max[axis] < std::min(bounds.max[axis], screenSize_[axis]))
            polygon = cut(polygon, axis, clip_.max[axis], -1);
    }

    // The visible part of the bounding box, which is more than a turned quad really fills.
    const Vec2 shown = bounds.intersection(clip_).size();
    float area = shown.x * shown.y;
    // A fan of quads; the last may be a triangle with a doubled corner.
    for (std::size_t next = 1; next + 1 < polygon.count; next += 2) {
        // Five points give the quads 0 1 2 3 and 0 3 4 4. batchFor must run before the vertices
        // are added, since a new batch takes its first quad from their number. The whole area goes
        // to the first quad's batch.
        batchFor(quad.page).area += std::exchange(area, 0);
        for (const std::size_t corner : {std::size_t{0}, next, next + 1, std::min(next + 2, polygon.count - 1)})
            vertices_.push_back(polygon.points[corner]);
    }
}

void DrawList::end() {
    const float screen = screenSize_.x * screenSize_.y;
    // Small joins come first: on a screen of 1920 by 1080 the budget is 8100 pixels, then 12150,
    // and so on. The upper bound ends the loop when the limit on quads keeps too many batches
    // apart.
    for (float budget = screen / 256; batches_.size() > kMostBatches && budget < screen * 256; budget *= 1.5f) {
        std::size_t surplus = batches_.size() - kMostBatches;
        auto kept = batches_.begin();
        for (auto next = kept + 1; next != batches_.end(); ++next) {
            // The list is compacted in place: a batch that is not joined moves up behind the last
            // one kept. Once the surplus is used up, the rest only move.
            if (surplus == 0 || costOfJoining(*kept, *next) > budget || kept->quads + next->quads > Batch::kMostQuads) {
                *++kept = *next;
                continue;
            }
            kept->quads += next->quads;
            kept->pages |= next->pages;
            kept->area += next->area;
            --surplus;
        }
        batches_.erase(kept + 1, batches_.end());
    }
}

Batch& DrawList::batchFor(int page) {
    // The page is a bit number here, so it must lie between 0 and kMostPages - 1.
    if (batches_.empty() || !batches_.back().pages[page] || batches_.back().quads == Batch::kMostQuads)
        batches_.push_back({.firstQuad = vertices_.size() / 4, .pages = 1u << page});
    ++batches_.back().quads;
    return batches_.back();
}

}  // namespace qx
