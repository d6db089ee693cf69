/*
 * Scans the field for shapes of like blocks and swaps each for what it merges into. checkCombos
 * tries the rules one after another; at every corner where the shape fits, matchAt decides whether
 * the blocks form it and have something to become, and merge then plays the effect, clears the
 * cells and places the results. The order of the rules matters, since blocks used up by an earlier
 * rule are gone before a later one looks. Nothing is kept here between scans: the grid, plan and
 * templates all belong to the level.
 */
#include "play/blocks/merges.hpp"

#include <array>

#include "audio/sound_ids.hpp"
#include "platform/view/graphic.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_order.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/blocks/merge_rules.hpp"
#include "play/effects/change_color.hpp"
#include "play/field/field.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

// Delayed checks are booked under this name, and cancelling has to use the same one.
constexpr std::string_view kComboCheck = "checkCombos";

Template effectOf(MergeShape shape, const LevelEffects& effects) {
    switch (shape) {
        case MergeShape::FourInARow: return effects.eff4Hor;
        case MergeShape::Square: return effects.eff4;
        case MergeShape::ThreeInARow: return effects.eff3Hor;
        case MergeShape::ThreeInAColumn: return effects.eff3Ver;
    }
    return nullptr;
}

/// The colour in which the rule's shape merges with its top left corner in this cell, or null.
const std::string* matchAt(const Level& level, const MergeRule& rule, int row, int column) {
    std::array<MergePiece, MergeRule::kMaxCells> group;
    std::size_t size = 0;
    for (const CellOffset& cell : rule.cells) {
        const Block* block = level.blocks().at(row + cell.row, column + cell.column);
        // One empty cell ends the attempt, so groupColor only gets complete shapes.
        if (!block) return nullptr;
        group[size++] = {block->type, block->color};
    }
    const std::string* color = groupColor({group.data(), size}, level.plan()._colors);
    const LevelTemplates& templates = level.templates();
    const auto& results =
        rule.resultKind == block_kind::kTower ? templates.avaliableBlocks_tower : templates.avaliableBlocks_strong;
    // A colour without a template of the result's kind does not merge, and the group stays as it
    // is.
    if (!color || !doWeHaveThisColor(*color, results)) return nullptr;
    // The tower bonus brings every colour into the pool, behind the level's own. The black walls stay walls.
    const bool walls = group.front().type == block_kind::kNormal &&
                       findByColor(level.plan().avaliableBlocks, *color)->type == block_kind::kTower;
    return walls ? nullptr : color;
}

void playEffect(const Level& level, const MergeRule& rule, int row, int column, std::string_view color) {
    const Template recipe = effectOf(rule.shape, level.templates().effects);
    if (!recipe) return;
    const Vec2 position = level.geometry().returnPosition(static_cast<float>(row) + rule.effectRow,
                                                          static_cast<float>(column) + rule.effectColumn);
    auto* tint = level.spawn(recipe, position).get<ChangeColor>();
    if (tint && rule.effectTakesColor) tint->DoChangeColor(color);
}

void merge(Level& level, const MergeRule& rule, int row, int column, std::string_view color) {
    FieldBlocks& blocks = level.blocks();
    const auto blockAt = [&](const CellOffset& cell) { return blocks.at(row + cell.row, column + cell.column); };
    // The kind here and the drawing orders below are read from the blocks themselves, so both must
    // be taken before the removal.
    const bool strong = blockAt({})->type == block_kind::kStrong;
    playEffect(level, rule, row, column, color);

    // Each result takes over the place in the drawing order of the block that it replaces.
    std::array<int, MergeRule::kMaxCells> orders{};
    // matchAt has checked only the shape's own cells for null, so each result has to lie on one of
    // them.
    for (std::size_t k = 0; k < rule.results.size(); ++k)
        orders[k] = blockAt(rule.results[k])->object().sortingGroup()->sorting.order;
    for (const CellOffset& cell : rule.cells) blocks.removeBlock(blockAt(cell));

    // Strong blocks turn into a star whatever their colour; other groups ask for the rule's kind
    // in their own colour.
    const std::string request = strong ? std::string(color_id::kStar) : requestFor(rule.resultKind, color);
    for (std::size_t k = 0; k < rule.results.size(); ++k)
        blocks.addNewBlock(column + rule.results[k].column, row + rule.results[k].row, request, orders[k], true);

    level.playSound(sound_id::kMatch3);
    if (const int exp = strong ? rule.strongExp : rule.plainExp; exp > 0) level.screens().AddExp(exp);
}

}  // namespace

void checkCombos(Level& level) {
    // Placing a result checks again from the start, inside this scan; the scan goes on with the grid as it then is.
    const Field& field = level.field();
    for (const MergeRule& rule : mergeRules()) {
        // The last offset must be the farthest both down and across, since it alone keeps the
        // shape inside the field. If it is 1 row down, the corner stops at row 4 of a 6-row field.
        const CellOffset extent = rule.cells.back();
        for (int row = 0; row + extent.row < field.fieldNoLenY(); ++row)
            for (int column = 0; column + extent.column < field.fieldNoLenX(); ++column)
                if (const std::string* color = matchAt(level, rule, row, column))
                    merge(level, rule, row, column, *color);
    }
    level.blocks().CheckShaking();
}

void checkCombosAfter(Level& level, float delay) {
    level.invoke(kComboCheck, delay, [&level] { checkCombos(level); });
}

void cancelComboChecks(Level& level) {
    level.cancelInvoke(kComboCheck);
}

}  // namespace qx
