#pragma once

#include <string_view>
#include <vector>

#include "platform/base/color.hpp"

// What the two maps are made of, from the foot up.
namespace qx {

enum class World { Meadow, Frost, Ember };

/// What the road crosses to enter a region.
enum class Border { None, River, Cliff };

using SpriteNames = std::vector<std::string_view>;

/// What all regions of a world share.
struct WorldLook {
    std::string_view suffix;  ///< Of its road, river, bridge, cliff, stairs, falls and knoll.
    Color roadEdge;
    Color clearing;
    Color light;  ///< Of the patches on the ground,
    Color dark;
    Color growth;  ///< and of its tufts or specks.
    Color glint;
    SpriteNames decals;  ///< Lie flat on the ground.
};

struct Region {
    int firstLevel = 0;  ///< Index into the level table; never a boss.
    World world = World::Meadow;
    Border border = Border::None;
    Color lowGround;
    Color highGround;
    SpriteNames landmarks;  ///< As many as there is room for, first come first served.
    SpriteNames trees;      ///< A name that stands twice is twice as common.
    SpriteNames props;
};

struct MapRegions {
    std::vector<Region> regions;
    int endLevel = 0;  ///< One past its last entry.
};

const WorldLook& lookOf(World world);
/// Of map 1 or 2.
const MapRegions& regionsOf(int mapNo);

}  // namespace qx
