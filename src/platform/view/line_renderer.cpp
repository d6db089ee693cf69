/*
 * Draws its points as a strip, or first bends them into a zigzag that is rebuilt in each draw from
 * a seed.
 */
#include "platform/view/line_renderer.hpp"

#include "platform/engine.hpp"
#include "platform/view/paint.hpp"

namespace qx {
namespace {

// A bolt keeps one shape for 1/18 of a scaled second, and so freezes when scaled time does.
constexpr float kShapesPerSecond = 18;

}  // namespace

void LineRenderer::draw(const DrawContext& context) {
    if (!sprite || points.size() < 2) return;
    const Paint paint{.color = color};
    if (jitter == 0) return drawStrip(context, sprite, points, width, 0, paint);

    const auto shape = static_cast<std::uint64_t>(engine().time().scaled * kShapesPerSecond);
    Random random((static_cast<std::uint64_t>(std::abs(_rnd) * 1000) << 32) + shape);
    float side = random.value() < 0.5f ? -1 : 1;
    bolt_.assign(1, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 way = points[i] - points[i - 1];
        const Vec2 across = normalized({-way.y, way.x});
        // At least one, so short stretches keep their end: length 1 at 0.35 gives 2 kinks.
        const int kinks = std::max(static_cast<int>(length(way) / kinkLength), 1);
        for (int kink = 1; kink <= kinks; ++kink) {
            side = -side;
            bolt_.push_back(points[i - 1] + way * (static_cast<float>(kink) / static_cast<float>(kinks)) +
                            across * (side * jitter * random.real(0.2f, 1)));
        }
    }
    // The last kink strayed too; this pins the bolt to its end.
    bolt_.back() = points.back();
    drawStrip(context, sprite, bolt_, width, 0, paint);
}

}  // namespace qx
