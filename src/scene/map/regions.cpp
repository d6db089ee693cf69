/*
 * Holds the fixed tables that give the maps their look: one row of shared colours and decals for
 * each world, and for each map a list of regions from the foot up. The two functions at the end
 * hand out references into these tables. A region names its world, and the world's suffix
 * completes the names of shared pictures, so that a bridge in the frost world is drawn with
 * "bridge-frost". The tables are filled when the program starts and never change, so references to
 * them stay good, but another file's static initializer must not read them.
 */
#include "scene/map/regions.hpp"

#include "core/progress/level_table.hpp"

namespace qx {
namespace {

using enum World;
using enum Border;

// clang-format off
const WorldLook kLooks[]{
    {"-meadow", rgb(0xC99A58), rgb(0xF8DFA4), rgb(0xE4FA9A, 0.30f), rgb(0x2F9448, 0.20f), rgb(0x3C9A42, 0.7f),
     kWhite, {"daisies", "daisies", "tulips"}},
    {"-frost", rgb(0x4F86D4), rgb(0x98D6FA), rgb(0xFFFFFF, 0.60f), rgb(0x7FA0E4, 0.20f), rgb(0x9DB8E8, 0.6f),
     kWhite, {"snowdrift", "snowdrift", "snowdrift", "paw-prints"}},
    {"-ember", rgb(0x5E3040), rgb(0xEFC8A8), rgb(0xFFB880, 0.20f), rgb(0x8A1848, 0.16f), rgb(0x4E2C44, 0.4f),
     rgb(0xFFF3A8), {"lava-crack"}},
};

// Rows must rise by first level, since a region ends where the next begins: the second covers
// levels 6 to 15 because the third starts at 16. The first level also goes into the seed for
// planting, so moving a boundary replants that region. Pictures are drawn evenly from a list, so
// "tree", "tree", "tree-blossom", "tree-apple" makes half the offers plain trees and a quarter
// each of the others. A landmark listed three times, such as the mountain, may be built three
// times.
const MapRegions kFirstMap{{
    // The home garden, the farm, the orchard, the old wood, the lakes, the harvest and the foothills,
    {0, Meadow, None, rgb(0x82CC52), rgb(0x9ADA60), {"cottage", "vegetable-patch", "wishing-well", "pond"},
     {"tree", "tree", "tree-blossom", "tree-apple"}, {"bush", "bush", "sunflowers", "fence", "rock"}},
    {6, Meadow, River, rgb(0x96D658), rgb(0xB2DE62), {"windmill", "barn", "pumpkin-cart", "beehives", "camp"},
     {"tree-poplar", "tree-poplar", "tree", "tree-apple"}, {"hay-bale", "fence", "sunflowers", "bush"}},
    {16, Meadow, Cliff, rgb(0x9EDE68), rgb(0x86D266), {"watering-can", "greenhouse", "pond", "beehives", "wishing-well"},
     {"tree-blossom", "tree-blossom", "tree-blossom", "tree"}, {"bush", "bush", "fence", "rock"}},
    {26, Meadow, River, rgb(0x68BE58), rgb(0x56B05C), {"tree-house", "mushroom-house", "standing-stones", "camp"},
     {"tree-fir", "tree-fir", "tree", "tree"}, {"toadstools", "toadstools", "stump", "bush", "rock"}},
    {36, Meadow, Cliff, rgb(0x92DA6A), rgb(0x78CE72), {"pond", "cottage", "windmill", "watering-can", "greenhouse"},
     {"tree-willow", "tree-willow", "tree-poplar", "tree-blossom"}, {"bush", "reeds", "rock", "sunflowers"}},
    {46, Meadow, River, rgb(0xB0D45A), rgb(0xC8D662), {"barn", "pumpkin-cart", "mushroom-house", "beehives"},
     {"tree-autumn", "tree-autumn", "tree-autumn", "tree-apple"}, {"hay-bale", "stump", "toadstools", "fence"}},
    {55, Meadow, Cliff, rgb(0x98D66C), rgb(0x8CCEA0), {"camp", "standing-stones", "wishing-well"},
     {"tree-fir"}, {"rock", "rock", "stump", "bush"}},
    // then the snow line, the village, the glacier, the deep forest, the peaks and the palace.
    {61, Frost, Cliff, rgb(0xEAF3FF), rgb(0xD8E8FC), {"snowman", "log-cabin", "frozen-pond", "sleigh"},
     {"tree-fir-snowy", "tree-fir-snowy", "tree-fir-frost"}, {"bush-frost", "rock-frost", "lantern-post"}},
    {70, Frost, River, rgb(0xDDEBFD), rgb(0xE6F0FF), {"igloo", "beacon", "frozen-pond", "crystal-grove"},
     {"tree-frost", "tree-fir-frost", "tree-fir-frost"}, {"lantern-post", "bush-frost", "ice-shards"}},
    {81, Frost, Cliff, rgb(0xDCF3FC), rgb(0xBFE4F6), {"ice-cave", "crystal-grove", "mountain", "frozen-pond"},
     {"tree-frost", "tree-frost", "tree-fir-frost"}, {"ice-shards", "ice-shards", "rock-frost"}},
    {91, Frost, River, rgb(0xD2E0FA), rgb(0xC8D6F6), {"log-cabin", "sleigh", "snowman", "ice-cave", "igloo"},
     {"tree-fir-snowy"}, {"bush-frost", "lantern-post", "rock-frost"}},
    {101, Frost, Cliff, rgb(0xECF2FF), rgb(0xD6DEFA), {"mountain", "beacon", "mountain", "crystal-grove", "mountain"},
     {"tree-fir-frost", "tree-fir-snowy"}, {"rock-frost", "rock-frost", "ice-shards"}},
    {112, Frost, Cliff, rgb(0xE8EAFF), rgb(0xD6CCF8), {"ice-castle", "crystal-grove", "frozen-pond", "crystal-grove"},
     {"tree-frost", "tree-frost", "tree-fir-frost"}, {"ice-shards", "lantern-post", "bush-frost"}},
}, kFirstLevelOfSecondMap};

// Starts at the very constant that ends the first map, so no level falls between the two or
// belongs to both. To keep the rows rising, that constant must stay above 112 and below 130, and
// the level count above 192. The lowest region has no border, as the road enters it from the foot
// of the map; from there rivers and cliffs take turns.
const MapRegions kSecondMap{{
    // The badlands, the diggings, the flame wood, the ash plain, the old city, the works, the nests and the keep.
    {kFirstLevelOfSecondMap, Ember, None, rgb(0xDC9E74), rgb(0xD08C6C), {"chilli-stall", "dragon-bones", "mine", "lava-pool"},
     {"butte", "butte", "tree-flame"}, {"cactus", "cactus", "rock-ember"}},
    {130, Ember, River, rgb(0xC47E68), rgb(0xB46E64), {"forge", "lava-pool", "steam-engine", "volcano"},
     {"butte", "basalt-columns", "tree-charred"}, {"fire-crystals", "rock-ember", "cactus"}},
    {140, Ember, Cliff, rgb(0xCC8C72), rgb(0xA86468), {"dragon-nest", "ruins", "chilli-stall", "lava-pool", "forge"},
     {"tree-flame", "tree-flame", "tree-flame", "tree-charred"}, {"rock-ember", "fire-crystals", "brazier"}},
    {151, Ember, River, rgb(0x946070), rgb(0x84566E), {"volcano", "dragon-bones", "lava-pool", "volcano", "lava-pool"},
     {"tree-charred", "tree-charred", "basalt-columns"}, {"rock-ember", "fire-crystals"}},
    {161, Ember, Cliff, rgb(0xD69A7C), rgb(0xC8866E), {"ruins", "chilli-stall", "dragon-bones", "lava-pool"},
     {"butte", "tree-flame", "tree-flame"}, {"brazier", "cactus", "cactus"}},
    {171, Ember, River, rgb(0xB07068), rgb(0x9C6068), {"steam-engine", "forge", "lava-pool", "mine", "chilli-stall"},
     {"basalt-columns", "tree-charred", "tree-flame"}, {"fire-crystals", "brazier", "rock-ember"}},
    {181, Ember, Cliff, rgb(0xC0806E), rgb(0x965A6C), {"dragon-nest", "volcano", "dragon-bones", "dragon-nest", "ruins"},
     {"tree-flame", "butte", "tree-charred"}, {"fire-crystals", "fire-crystals", "rock-ember"}},
    {192, Ember, River, rgb(0x8C566C), rgb(0xB4665E), {"volcano", "lava-pool", "ruins", "volcano", "dragon-nest"},
     {"basalt-columns", "tree-charred", "tree-charred"}, {"brazier", "brazier", "fire-crystals"}},
}, kLevelCount};
// clang-format on

}  // namespace

// The world's number is the row's index and is not checked: Frost is 1 and gets the second row. A
// new world needs its row in `kLooks` at the same place as in the enum, or the worlds after it
// would wear the wrong colours and suffix.
const WorldLook& lookOf(World world) {
    return kLooks[static_cast<int>(world)];
}

// Only 1 gives the first map; any other number, even 0 or 3, gives the second. The result is a
// reference to a table that lives until the program ends, so the caller may keep pointers to its
// regions.
const MapRegions& regionsOf(int mapNo) {
    return mapNo == 1 ? kFirstMap : kSecondMap;
}

}  // namespace qx
