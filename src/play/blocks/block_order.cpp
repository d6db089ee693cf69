/*
 * Turns a request string into the template, life and points of a block. resolveRequest tries
 * towers and strong blocks first; if that gives no source, resolvePlain looks for a plain block
 * and at last picks one at random. requestFor goes the other way and writes the string for a kind
 * and a colour. An order only points at its template, so the template has to outlive it.
 */
#include "play/blocks/block_order.hpp"

#include "platform/base/random.hpp"
#include "play/blocks/block.hpp"
#include "play/level_plan.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

constexpr float kTowerLife = 16;
constexpr float kSuperTowerLife = 18;
constexpr float kStarLife = 20;
constexpr float kStrongLife = 25;
constexpr float kStrongLineLife = 20;
constexpr int kTowerPoints = 2;
constexpr int kStrongPoints = 1;

/// Towers and strong blocks. The order has no source if the request is for neither.
BlockOrder resolveBuilt(std::string_view request, const LevelPlan& plan, const LevelTemplates& templates,
                        Random& random) {
    // If findByColor gives null, the order has no source, and resolveRequest goes on to the plain
    // blocks.
    const auto tower = [&](std::string_view color, float life, int points) {
        return BlockOrder{findByColor(templates.avaliableBlocks_tower, color), life, points};
    };
    const auto strong = [&](std::string_view color, float life, int points) {
        return BlockOrder{findByColor(templates.avaliableBlocks_strong, color), life, points};
    };
    // Gives the colour behind the prefix, or an empty view if the prefix is absent or the level
    // lacks that colour.
    const auto colorAfter = [&](std::string_view prefix) {
        const std::string_view color = request.starts_with(prefix) ? request.substr(prefix.size()) : "";
        return plan.doWeHaveThisColor(color) ? color : "";
    };

    // For the named specials the request itself is the key into the template list, and they earn
    // no star points.
    if (request == booster_id::kSuperTower) return tower(request, kSuperTowerLife, 0);
    if (request == color_id::kStar) return tower(request, kStarLife, 0);
    if (request == booster_id::kStrongLine) return strong(request, kStrongLineLife, 0);
    if (request == block_request::kTower) return tower(random.pick(plan._colors), kTowerLife, kTowerPoints);
    // A bare strong request takes the first colour instead of a random one, so the plan needs at
    // least one colour.
    if (request == block_request::kStrong) return strong(plan._colors.front(), kStrongLife, kStrongPoints);
    if (const auto color = colorAfter(block_request::kTowerPrefix); !color.empty())
        return tower(color, kTowerLife, kTowerPoints);
    if (const auto color = colorAfter(block_request::kStrongPrefix); !color.empty())
        return strong(color, kStrongLife, kStrongPoints);
    return {};
}

const BlockTemplate& resolvePlain(std::string_view request, const LevelPlan& plan, const LevelTemplates& templates,
                                  Random& random) {
    // A bonus may have put towers into the pool, but a black wall block is still a wall block.
    for (const BlockTemplate& block : plan.avaliableBlocks)
        if (block.color == request && block.type != block_kind::kTower) return block;
    // Reached only when the pool holds no match, so a black block in the pool comes before this
    // one.
    if (request == templates.blackBlock.color) return templates.blackBlock;
    return random.pick(plan.avaliableBlocks);
}

}  // namespace

BlockOrder resolveRequest(std::string_view request, const LevelPlan& plan, const LevelTemplates& templates,
                          Random& random) {
    if (const BlockOrder built = resolveBuilt(request, plan, templates, random); built.source) return built;
    const BlockTemplate& plain = resolvePlain(request, plan, templates, random);
    // Goes by the colour of the block found, not by the request, since a random pick may have
    // another colour. Towers and strong blocks keep mergesLate false.
    return {&plain, Block::kPlainLife, 0, plain.color == color_id::kAll || plan.doWeHaveThisColor(plain.color)};
}

std::string requestFor(std::string_view kind, std::string_view color) {
    // A plain block is requested by its colour alone. For other kinds the prefix that resolveBuilt
    // looks for has to equal the kind and an underscore, or the result is not recognised.
    if (kind == block_kind::kNormal) return std::string(color);
    return std::string(kind).append("_").append(color);
}

}  // namespace qx
