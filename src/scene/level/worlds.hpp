#pragma once

#include <array>
#include <string>
#include <string_view>

#include "leveldata/ids.hpp"
#include "platform/base/color.hpp"

namespace qx {

/// What a tile is multiplied by in place of a grey, which would turn it muddy. Each is about as bright as that grey.
struct TileShades {
    Color aboveMarker;  ///< For three quarters.
    Color closed;       ///< For 45 in a hundred.
};

inline constexpr TileShades kWarmShades{rgb(0xD4AEC6), rgb(0x8A6094)};

enum class Weather { Petals, Snow, Embers };

/// What sets the levels of one world apart.
struct LevelWorld {
    int index;
    std::string_view levelId;
    /// Ends the names of the drawings that each world has its own of.
    std::string_view name;

    /// The first is the plainest.
    std::array<std::string_view, 3> tileSets;
    TileShades shades;
    Color grout;

    /// The land around the field, the lighter marks on it, and the shade towards the edges of the screen.
    Color land;
    Color patches;
    Color cobbles;
    Color dusk;
    /// Drawings that stand on the land, from the largest to the smallest. The first of the undergrowth makes hedges.
    std::array<std::string_view, 3> landmarks;
    std::array<std::string_view, 5> trees;
    std::array<std::string_view, 5> undergrowth;
    std::array<std::string_view, 3> litter;
    Weather weather;
    /// Behind the signs of the intro.
    Color backdrop;

    std::string drawing(std::string_view kind) const { return std::string(kind) + "-" + std::string(name); }
};

inline constexpr std::array kWorlds{
    LevelWorld{.index = 0,
               .levelId = level_template_id::kGreen,
               .name = "meadow",
               .tileSets = {"lawn", "green", "path"},
               .shades = {rgb(0x93D0D8), rgb(0x4484AC)},
               .grout = rgb(0x5E9A50),
               .land = rgb(0x4BA250),
               .patches = rgb(0x7CC65A, 0.45f),
               .cobbles = rgb(0xE6D6A4),
               .dusk = rgb(0x044A44),
               .landmarks = {"beehives", "pumpkin-cart", "mushroom-house"},
               .trees = {"tree", "tree", "tree-fir", "tree-apple", "tree-blossom"},
               .undergrowth = {"bush", "sunflowers", "toadstools", "rock", "stump"},
               .litter = {"daisies", "tulips", "daisies"},
               .weather = Weather::Petals,
               .backdrop = rgb(0x089A8C)},
    LevelWorld{.index = 1,
               .levelId = level_template_id::kBlue,
               .name = "frost",
               .tileSets = {"ice", "snow", "palace"},
               .shades = {rgb(0xA4C0EE), rgb(0x5C70B8)},
               .grout = rgb(0x7FA3D4),
               .land = rgb(0xB4C8F0),
               .patches = rgb(0xF0F7FF, 0.5f),
               .cobbles = rgb(0x9AAADE),
               .dusk = rgb(0x2440A8),
               .landmarks = {"snowman", "sleigh", "igloo"},
               .trees = {"tree-fir-frost", "tree-fir-frost", "tree-fir-snowy", "tree-fir-snowy", "tree-frost"},
               .undergrowth = {"bush-frost", "ice-shards", "lantern-post", "rock-frost", "bush-frost"},
               .litter = {"snowdrift", "paw-prints", "snowdrift"},
               .weather = Weather::Snow,
               .backdrop = rgb(0x2466E8)},
    LevelWorld{.index = 2,
               .levelId = level_template_id::kRed,
               .name = "ember",
               .tileSets = {"sand", "brick", "temple"},
               .shades = kWarmShades,
               .grout = rgb(0x80504F),
               .land = rgb(0x7A4654),
               .patches = rgb(0xB06A5C, 0.45f),
               .cobbles = rgb(0xA87878),
               .dusk = rgb(0x3A1038),
               .landmarks = {"dragon-nest", "dragon-bones", "ruins"},
               .trees = {"tree-flame", "basalt-columns", "tree-flame", "butte", "tree-charred"},
               .undergrowth = {"rock-ember", "fire-crystals", "cactus", "fire-crystals", "basalt-columns"},
               .litter = {"lava-crack", "lava-crack", "lava-crack"},
               .weather = Weather::Embers,
               .backdrop = rgb(0xD8402A)},
};

}  // namespace qx
