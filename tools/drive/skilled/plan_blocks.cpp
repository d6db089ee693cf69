/*
 * Chooses the next drop by a beam search over imagined fields. A booster that acts on the whole
 * field is decided first, without any search. Otherwise the blocks and previews in sight are tried
 * in every column of a Sketch, a Judge scores each result, and the best few sequences are extended
 * drop by drop. Just the first move of the winner is returned, so later drops serve to value it.
 */
#include <algorithm>
#include <vector>

#include "drive/skilled/judge.hpp"
#include "drive/skilled/plans.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/level.hpp"

namespace qx::skilled {
namespace {

/// How many lines of play are followed up after each drop, and for how many drops.
constexpr std::size_t kBeam = 5;
// The weights of the three drops are 1, 0.8 and 0.64.
constexpr int kDepth = 3;
/// Each later drop counts for less: the field will have changed by then.
constexpr float kPatience = 0.8f;
/// A block is kept back rather than spoil this many points.
constexpr float kWorstDrop = -25;

struct Offer {
    int slot = 0;
    Piece piece;
    bool ready = false;  ///< Otherwise it is a preview.
};

struct Line {
    Sketch sketch;
    Move first;
    unsigned usedSlots = 0;
    float points = 0;  ///< Of the sketch.
    float gain = 0;    ///< Over all its drops.
};

bool actsOnWholeField(const Block& block) {
    return block.color == booster_id::kLine || block.color == booster_id::kStrongLine ||
           block.color == booster_id::kKillAll;
}

// With the queue row at 8, a mob in row 5 is near and one in row 4 is not.
bool mobIsNear(const Field& field) {
    return std::any_of(field.gameField().begin(), field.gameField().end(),
                       [&](const gameFieldItem& cell) { return cell.holdsMob() && cell.y >= field.queueRow() - 3; });
}

std::vector<Offer> offersInSight(const Level& level, const Sketch& sketch) {
    std::vector<Offer> offers;
    for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot) {
        const Block* block = level.queue().blockIn(slot);
        // A block that cannot be touched or acts on the whole field is passed over, and the slot's
        // preview, if it has one, is offered instead.
        if (block && block->touchable && !actsOnWholeField(*block))
            offers.push_back({slot, sketch.pieceOf(*block), true});
        else if (const Block* preview = level.queue().previewIn(slot))
            offers.push_back({slot, sketch.pieceOf(*preview), false});
    }
    return offers;
}

/// The best few lines that are one drop longer.
std::vector<Line> extend(const std::vector<Line>& lines, const std::vector<Offer>& offers, const Judge& judge,
                         float weight) {
    std::vector<Line> best;
    // Sketch has no default constructor, so the scratch line begins as a copy. This needs `lines`
    // to hold at least one.
    Line next = lines.front();
    for (const Line& line : lines) {
        const bool opening = line.usedSlots == 0;
        for (const Offer& offer : offers) {
            const unsigned bit = 1u << offer.slot;
            // A slot serves once per line. The first drop is the move really made, so it must be
            // ready; previews may only follow it.
            if ((line.usedSlots & bit) != 0 || (opening && !offer.ready)) continue;
            for (int column = 0; column < line.sketch.field().fieldNoLenX(); ++column) {
                next = line;
                if (!next.sketch.drop(offer.piece, column)) continue;
                if (opening) next.first = {offer.slot, column};
                next.usedSlots |= bit;
                next.points = judge(next.sketch);
                next.gain += weight * (next.points - line.points);

                // `best` is kept in falling order of gain, so this finds the place of the new
                // line, ahead of any equal one.
                const auto place =
                    std::find_if(best.begin(), best.end(), [&](const Line& kept) { return kept.gain <= next.gain; });
                // Two blocks of one colour make the same line twice.
                const bool repeats =
                    place != best.end() && place->gain == next.gain && place->first.column == next.first.column;
                if (repeats || (place == best.end() && best.size() == kBeam)) continue;
                // The list may grow to six for a moment; the weakest line is then dropped.
                best.insert(place, next);
                if (best.size() > kBeam) best.pop_back();
            }
        }
    }
    return best;
}

}  // namespace

std::optional<Move> planBlocks(const Level& level) {
    const Block* booster = level.queue().blockIn(BlockQueue::kBoosterSlot);
    // kKillAll is held back until a mob is near. The other two go at once.
    if (booster && booster->touchable && actsOnWholeField(*booster) &&
        (booster->color != booster_id::kKillAll || mobIsNear(level.field())))
        return Move{BlockQueue::kBoosterSlot, 0};

    const Sketch sketch(level);
    const std::vector<Offer> offers = offersInSight(level, sketch);
    const Judge judge(level);
    std::vector<Line> lines{{sketch, {}, 0, judge(sketch), 0}};
    float weight = 1;
    for (int depth = 0; depth < kDepth; ++depth, weight *= kPatience) {
        std::vector<Line> longer = extend(lines, offers, judge, weight);
        // When nothing more fits, the shorter lines stand, so `lines` is never empty.
        if (longer.empty()) break;
        lines = std::move(longer);
    }
    const Line& best = lines.front();
    // No used slot means that not even a first drop was possible. While tik is still 0, even a
    // drop below kWorstDrop is made.
    if (best.usedSlots == 0 || (best.gain < kWorstDrop && level.clock.tik > 0)) return std::nullopt;
    return best.first;
}

}  // namespace qx::skilled
