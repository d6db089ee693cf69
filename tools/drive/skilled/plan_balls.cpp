#include <vector>

#include "drive/skilled/plans.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/field/field.hpp"
#include "play/level.hpp"
#include "play/mobs/mobs.hpp"

namespace qx::skilled {
namespace {

// What the balls do, as a player comes to know it.
constexpr float kContact = 18;
constexpr float kBlastRange = 1.75f;
constexpr float kStrikes[]{28, 20, 12};
/// A ball goes off this many cells short of the mob that it meets.
constexpr float kShortOfMob = 0.6f;

/// A mob on the last row counts for this many on the first, and each row before it for a share of the next.
constexpr float kLastRowWorth = 60;
constexpr float kWorthPerRow = 0.5f;
/// A second ball is thrown after this one only if the first leaves it a target; it counts for a little less.
constexpr float kPatience = 0.85f;

struct Target {
    Vec2 cell;
    float life = 0;
    float worth = 0;
};

std::vector<Target> targetsOn(const Level& level) {
    const Field& field = level.field();
    std::vector<Target> targets;
    float urgency = kLastRowWorth;
    for (int row = field.queueRow() - 1; row >= 0; --row, urgency *= kWorthPerRow)
        for (int column = 0; column < field.fieldNoLenX(); ++column)
            if (const gameFieldItem& cell = field.at(row, column); cell.holdsMob())
                targets.push_back({Vec2(column, row), level.mobs().find(cell.statID)->life(), 1 + urgency});
    return targets;
}

/// The worth of the harm done. A wound is worth less than its share of a kill.
float hurt(Target& target, float damage) {
    if (target.life <= 0) return 0;
    const float share = damage >= target.life ? 1 : 0.8f * damage / target.life;
    const float worth = share * target.worth;
    target.life -= damage;
    target.worth -= worth;
    return worth;
}

float explode(std::vector<Target>& targets, std::string_view color, Vec2 at) {
    float harm = 0;
    if (color == ball_id::kRed)
        for (Target& target : targets)
            if (distance(target.cell, at) <= kBlastRange) harm += hurt(target, kContact);
    if (color != ball_id::kYellow) return harm;
    for (const float strike : kStrikes) {
        Target* nearest = nullptr;
        for (Target& target : targets)
            if (target.life > 0 && (!nearest || distance(target.cell, at) < distance(nearest->cell, at)))
                nearest = &target;
        if (!nearest) break;
        harm += hurt(*nearest, strike);
        at = nearest->cell;
    }
    return harm;
}

/// `targets` come lowest first.
float roll(std::vector<Target>& targets, const Field& field, std::string_view color, int column) {
    int hole = field.queueRow();
    while (hole >= 0 && !field.at(hole, column).isBarrier()) --hole;

    float harm = 0;
    for (Target& target : targets) {
        if (static_cast<int>(target.cell.x) != column || target.life <= 0) continue;
        if (static_cast<int>(target.cell.y) < hole) break;
        harm += hurt(target, kContact);
        if (color != ball_id::kBlue) return harm + explode(targets, color, target.cell + Vec2(0, kShortOfMob));
        if (target.life > 0) break;
    }
    return harm;
}

struct Throw {
    Move move;
    float harm = 0;
};

/// The best first throw of the balls in the slots not yet used, with the harm of all of them.
Throw bestThrow(const Level& level, const std::vector<Target>& targets, unsigned usedSlots) {
    const Field& field = level.field();
    Throw best;
    for (int slot = BlockQueue::kFirstColorSlot; slot <= BlockQueue::kLastSlot; ++slot) {
        const Block* ball = level.queue().blockIn(slot);
        if (!ball || !ball->touchable || (usedSlots & 1u << slot) != 0) continue;
        for (int column = 0; column < field.fieldNoLenX(); ++column) {
            if (!field.line(column).opened) continue;
            std::vector<Target> after = targets;
            float harm = roll(after, field, ball->color, column);
            if (harm <= 0) continue;
            harm += kPatience * bestThrow(level, after, usedSlots | 1u << slot).harm;
            if (harm > best.harm) best = {{slot, column}, harm};
        }
    }
    return best;
}

}  // namespace

std::optional<Move> planBalls(const Level& level) {
    const Throw best = bestThrow(level, targetsOn(level), 0);
    return best.harm > 0 ? std::optional(best.move) : std::nullopt;
}

}  // namespace qx::skilled
