#pragma once

#include <vector>

#include "scene/looks/stamp.hpp"

namespace qx {

class Assets;
struct MapLayout;

/// Each layer is sorted from the top of the map down, which is back to front.
struct Scenery {
    /// No picture reaches further up or down from its depth.
    static constexpr float kStampReach = 620;

    std::vector<Stamp> underRoad;
    std::vector<Stamp> overRoad;
    std::vector<Stamp> standing;
    std::vector<Stamp> air;
};

/// Fills what the layout leaves free. The same for every run.
Scenery plantScenery(const MapLayout& map, const Assets& assets);

}  // namespace qx
