#pragma once

#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

/// The discs that are taken on a tall map, filed by height so that a question looks only at its neighbours.
class FreeSpace {
public:
    /// Gaps wider than this all read as this.
    static constexpr float kSight = 260;

    explicit FreeSpace(float height) : rows_(static_cast<std::size_t>(height / kRowHeight) + 1) {}

    void take(Vec2 centre, float radius) {
        const float reach = radius + kSight;
        for (std::size_t row = rowOf(centre.y - reach); row <= rowOf(centre.y + reach); ++row)
            rows_[row].push_back({centre, radius});
    }

    /// To the nearest disc's edge; negative inside one.
    float gapAt(Vec2 point) const {
        float gap = kSight;
        for (const Disc& disc : rows_[rowOf(point.y)]) {
            const Vec2 way = disc.centre - point;
            const float reach = gap + disc.radius;
            if (reach > 0 && dot(way, way) < reach * reach) gap = length(way) - disc.radius;
        }
        return gap;
    }

private:
    static constexpr float kRowHeight = 200;

    struct Disc {
        Vec2 centre;
        float radius;
    };

    std::size_t rowOf(float y) const {
        return std::min(static_cast<std::size_t>(std::max(y, 0.f) / kRowHeight), rows_.size() - 1);
    }

    std::vector<std::vector<Disc>> rows_;
};

}  // namespace qx
