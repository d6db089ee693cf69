#pragma once

#include <span>
#include <vector>

#include "core/progress/records.hpp"
#include "scene/map/free_space.hpp"
#include "scene/map/regions.hpp"

// Where the road winds and the buttons stand. Design units, x from the middle of the map and y up from its foot.
namespace qx {

/// Half the width of the widest screen, and a little more. All that is tapped lies within the narrowest.
inline constexpr float kMapReach = 760;
inline constexpr float kRoadWidth = 160;
inline constexpr float kBranchWidth = 96;

using Polyline = std::vector<Vec2>;

/// The line of a river or cliff. It is level where the road crosses it.
struct BorderLine {
    Vec2 crossing{0};
    float swell = 0;  ///< The height of its waves.
    float tilt = 0;

    float heightAt(float x) const;
};

/// The part of the map that one region covers.
struct Stretch {
    const Region* region = nullptr;
    BorderLine border;  ///< Its lower edge.
    float top = 0;      ///< Where the road leaves it.
    Polyline road;
    std::vector<Polyline> branches;  ///< Each ends at a boss.
};

struct ButtonPlace {
    int idNo = 0;
    Vec2 at{0};
};

struct MapLayout {
    float height = 0;
    std::vector<Stretch> stretches;
    std::vector<ButtonPlace> buttons;  ///< In the order of the level table.
    Vec2 start{0};                     ///< The ends of the road, where a portal or the keep stands.
    Vec2 end{0};
    FreeSpace space{0};  ///< The road, the borders, the buttons and what stands at the ends are taken.
};

/// The same for every run.
MapLayout layOutMap(int mapNo, std::span<const LevelStat> levels);

}  // namespace qx
