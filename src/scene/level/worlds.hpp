#pragma once

#include <array>
#include <string_view>

#include "leveldata/ids.hpp"
#include "platform/base/color.hpp"

namespace qx {

/// What sets the levels of one world apart.
struct World {
    int index;
    std::string_view levelId;
    /// Part of the names of its tiles.
    std::string_view name;
    /// The land around the field, and the joints between its tiles.
    Color land;
    Color grout;
    /// What dimmed tiles are tinted with: above a stop marker, and in a closed line.
    Color shade;
    Color deepShade;
    /// Drawings that stand outside the fence.
    std::array<std::string_view, 3> trees;
    std::array<std::string_view, 2> undergrowth;
};

inline constexpr std::array kWorlds{
    World{0,
          level_template_id::kGreen,
          "meadow",
          rgb(0x4F9E58),
          rgb(0x5E9A50),
          rgb(0x04705A),
          rgb(0x06384A),
          {"tree", "tree-apple", "tree-fir"},
          {"bush", "rock"}},
    World{1,
          level_template_id::kBlue,
          "frost",
          rgb(0xA9C4EA),
          rgb(0x7FA3D4),
          rgb(0x3A62B8),
          rgb(0x1C2660),
          {"tree-fir-frost", "tree-fir-snowy", "tree-frost"},
          {"bush-frost", "rock-frost"}},
    World{2,
          level_template_id::kRed,
          "ember",
          rgb(0x6B4456),
          rgb(0x80504F),
          rgb(0x7A2440),
          rgb(0x361430),
          {"tree-flame", "tree-charred", "basalt-columns"},
          {"fire-crystals", "rock-ember"}},
};

}  // namespace qx
