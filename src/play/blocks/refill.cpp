/*
 * Picks the next block for a slot in layers. A random colour comes first, then overrides of which
 * the last that applies wins, and finally a chance bonus, which may deal another block than the
 * one shown or mark the refill as quick.
 */
#include "play/blocks/refill.hpp"

#include <algorithm>
#include <vector>

#include "leveldata/ids.hpp"
#include "platform/base/random.hpp"

namespace qx {
namespace {

constexpr float kWildAbove = 0.94f;

/// A bonus that acts on a refill when a draw from 0 to 1 comes out above its threshold.
struct ChanceBonus {
    std::string_view id;
    float above;
    QueueBonus effect;
};
constexpr ChanceBonus kChanceBonuses[]{
    {bonus_id::kT2Resp05, 0.63f, QueueBonus::QuickRefill},
    {bonus_id::kT3Resp08, 0.8f, QueueBonus::RareQuickRefill},
    {bonus_id::kT3MoreColor, 0.75f, QueueBonus::FirstColor},
    {bonus_id::kT3SuperColor, 0.83f, QueueBonus::Wild},
};

}  // namespace

std::size_t wildIndex(std::span<const BlockTemplate> pool) {
    for (std::size_t i = pool.size(); i-- > 0;)
        if (pool[i].color == color_id::kAll) return i;
    return 0;
}

Refill chooseRefill(std::span<const BlockTemplate> pool, const RefillRequest& request, Random& random) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i].color != color_id::kAll) candidates.push_back(i);
    const int last = static_cast<int>(candidates.size()) - 1;
    // Counts among the templates that are not wild and clamps: with 4 of them, 7 gives the last
    // and -1 the first.
    const auto color = [&](int k) { return candidates[static_cast<std::size_t>(std::clamp(k, 0, last))]; };
    const std::size_t wild = wildIndex(pool);

    std::size_t choice = random.pick(candidates);
    // In a pool without a wild template, `wild` is 0 and this draw gives the first template
    // instead.
    if (random.value() > kWildAbove) choice = wild;
    if (request.bonus == bonus_id::kT1Color) choice = color(0);
    if (request.bonus == bonus_id::kT2Color) choice = color(random.integer(0, last - 1));
    if (request.forcedColor) choice = color(*request.forcedColor);
    if (request.forcedWild) choice = wild;

    for (const ChanceBonus& chance : kChanceBonuses) {
        // The number is drawn only for the bonus in play. With a threshold of 0.8, a draw of 0.85
        // acts and 0.8 itself does not.
        if (request.bonus != chance.id || random.value() <= chance.above) continue;
        if (chance.effect == QueueBonus::FirstColor) {
            if (choice != 0) return {choice, color(0), chance.effect};
        } else if (chance.effect == QueueBonus::Wild) {
            // A block that is wild already has nothing to swap, so it goes out as a plain refill.
            if (choice != wild) return {choice, wild, chance.effect};
        } else if (request.canDoBonuses) {
            return {choice, choice, chance.effect};
        }
    }
    return {choice, choice};
}

}  // namespace qx
