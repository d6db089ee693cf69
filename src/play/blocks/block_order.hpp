#pragma once

#include <string>
#include <string_view>

#include "play/blocks/block_template.hpp"

namespace qx {

class Random;
struct LevelPlan;
struct LevelTemplates;

/// What a block request comes to in one level.
struct BlockOrder {
    const BlockTemplate* source = nullptr;
    float life = 0;
    int starPoints = 0;
    /// Blocks of the level's colours are left to slide for a moment before merges are looked for.
    bool mergesLate = false;
};

/// A request is a colour, a `block_request`, "star", "superTower" or "strongLine". One that names nothing in this level
/// gives a random block of its pool.
BlockOrder resolveRequest(std::string_view request, const LevelPlan& plan, const LevelTemplates& templates,
                          Random& random);

/// The request for a plain block, a strong block or a tower of a colour.
std::string requestFor(std::string_view kind, std::string_view color);

}  // namespace qx
