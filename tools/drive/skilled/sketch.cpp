/*
 * Keeps a private copy of the field beside a table of Pieces, so that drops can be tried without
 * touching the level. Construction fills the table from the level's blocks and mobs and settles
 * the merges already due. Each drop then asks the shared landing rules where the block goes,
 * writes it through put, and merges until no rule fits. The landing rules read the Field and the
 * merging reads the Pieces, so the two must stay in step.
 */
#include "drive/skilled/sketch.hpp"

#include <algorithm>

#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/blocks/landing.hpp"
#include "play/blocks/merge_rules.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/mobs/mobs.hpp"
#include "scene/balance.hpp"

namespace qx::skilled {
namespace {

// Life given to imagined merge results, which have no real block to ask.
constexpr float kTowerLife = 16;
constexpr float kStarLife = 20;
constexpr float kStrongLife = 25;

/// The super tower, which has no row, passes for the first.
std::uint8_t towerRow(std::string_view color) {
    for (std::size_t row = 0; row < balance::kTowers.size(); ++row)
        if (balance::kTowers[row].color == color) return static_cast<std::uint8_t>(row);
    return 0;
}

}  // namespace

Sketch::Sketch(const Level& level) : field_(level.field()), colors_(level.plan()._colors) {
    for (const gameFieldItem& cell : field_.gameField()) {
        // The checked access throws if the field has more rows than the table; later accesses are
        // unchecked.
        Piece& piece = pieces_.at(index(cell.y, cell.x));
        if (cell.holdsBlock()) piece = pieceOf(*level.blocks().find(cell.statID));
        if (cell.holdsMob()) piece = {.kind = Piece::Mob, .life = level.mobs().find(cell.statID)->life()};
    }
    while (mergeOnce()) {
    }
}

Piece Sketch::pieceOf(const Block& block) const {
    if (block.type == block_kind::kTower || block.color == booster_id::kSuperTower)
        return {.kind = Piece::Tower, .tower = towerRow(block.color), .life = block.life()};

    Piece piece{.kind = block.type == block_kind::kStrong ? Piece::Strong : Piece::Plain, .life = block.life()};
    if (block.color == color_id::kAll || block.color == booster_id::kSuperColor) piece.color = Piece::kWild;
    // A block's colour becomes its index in the level's list. One that is neither listed nor wild
    // stays kOdd and never merges.
    if (const auto found = std::find(colors_.begin(), colors_.end(), block.color); found != colors_.end())
        piece.color = static_cast<std::int8_t>(found - colors_.begin());
    return piece;
}

bool Sketch::drop(const Piece& block, int column) {
    // A refusal comes before any write, so the sketch is unchanged when this returns false.
    if (!field_.line(column).opened || !acceptsBlock(field_, column)) return false;
    const int row = landingRow(field_, column);
    if (pushesUp(field_, row, column)) {
        // With a landing row of 5, the piece in row 4 moves to row 3 and the block takes row 4.
        // The move must come first, or the block would overwrite the piece.
        put(row - 2, column, at(row - 1, column));
        put(row - 1, column, block);
        put(row, column, {});
    } else {
        put(row, column, block);
    }
    while (mergeOnce()) {
    }
    return true;
}

void Sketch::put(int row, int column, const Piece& piece) {
    pieces_[index(row, column)] = piece;
    // Without this, later drops would land by an outdated field.
    field_.put(row, column, piece.isBlock() ? CellStat::Block : CellStat::Empty);
}

// Makes the first merge found, going by rule, then row, then column, so an earlier rule wins where
// two fit. Callers repeat it because a result may complete another group.
bool Sketch::mergeOnce() {
    const int rows = field_.fieldNoLenY();
    const int columns = field_.fieldNoLenX();
    for (const MergeRule& rule : mergeRules()) {
        // The loops are bounded by the last cell alone, so it must hold the rule's greatest row
        // and column offsets.
        const CellOffset extent = rule.cells.back();
        for (int row = 0; row + extent.row < rows; ++row) {
            for (int column = 0; column + extent.column < columns; ++column) {
                Piece group = at(row, column);
                const auto joins = [&](const CellOffset& cell) {
                    const Piece& piece = at(row + cell.row, column + cell.column);
                    if (!group.goesWith(piece)) return false;
                    // A wild group takes on the first real colour it meets, as kWild is below
                    // every index. Wild, 0, 1 therefore fails: the group is 0 by the time it meets
                    // 1.
                    group.color = std::max(group.color, piece.color);
                    return true;
                };
                if (!group.merges() || !std::all_of(rule.cells.begin() + 1, rule.cells.end(), joins)) continue;

                // A group of nothing but wild pieces is still -1 here and counts as the level's
                // first colour.
                const std::int8_t color = std::max<std::int8_t>(group.color, 0);
                Piece result{Piece::Strong, color, 0, kStrongLife};
                // Strong pieces make a star tower whatever kind the rule names.
                if (group.kind == Piece::Strong)
                    result = {Piece::Tower, Piece::kOdd, towerRow(color_id::kStar), kStarLife};
                else if (rule.resultKind == block_kind::kTower)
                    result = {Piece::Tower, Piece::kOdd, towerRow(colors_[static_cast<std::size_t>(color)]),
                              kTowerLife};
                // The group is cleared before the results are placed, so a result that falls on
                // one of its cells survives.
                for (const CellOffset& cell : rule.cells) put(row + cell.row, column + cell.column, {});
                for (const CellOffset& cell : rule.results) put(row + cell.row, column + cell.column, result);
                return true;
            }
        }
    }
    return false;
}

}  // namespace qx::skilled
