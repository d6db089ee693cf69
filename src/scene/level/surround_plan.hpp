#pragma once

#include <vector>

#include "scene/looks/stamp.hpp"

namespace qx {

struct LevelWorld;

/// The place that a surround must fit, in design units from the middle of the field's top edge.
struct Site {
    Rect field;
    Rect tray;
    /// All that the camera can come to see.
    Rect view;
};

/// The pictures around a field, back to front.
std::vector<Stamp> planSurround(Engine& engine, const Site& site, const LevelWorld& world);

}  // namespace qx
