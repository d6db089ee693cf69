/*
 * Answers, from the state of the field alone and without changing it, what a mob does next and
 * which columns it can enter.
 */
#include "play/mobs/mob_rules.hpp"

namespace qx {
namespace {

bool canEnter(const Field& field, int row, int column) {
    // The bounds test must come first: sideColumns() also asks about column -1 and the one past
    // the right edge.
    return field.contains(row, column) && field.line(column).opened && field.at(row, column).isEmpty();
}

}  // namespace

MobStep nextMobStep(const Field& field, int row, int column) {
    // Tested before the cell below is looked up, since on this row that cell no longer matters.
    if (row == field.queueRow()) return MobStep::Breach;
    switch (field.at(row + 1, column).stat) {
        case CellStat::Empty: return MobStep::StepDown;
        case CellStat::Block: return MobStep::Attack;
        case CellStat::Mob:
        case CellStat::Hole: return MobStep::Sidestep;
        case CellStat::Boss: break;
    }
    return MobStep::Wait;
}

std::vector<int> sideColumns(const Field& field, int row, int column) {
    std::vector<int> columns;
    for (const int side : {column + 1, column - 1})
        if (canEnter(field, row, side)) columns.push_back(side);
    return columns;
}

std::vector<int> entryColumns(const Field& field) {
    std::vector<int> columns;
    // An empty result means that the top row has no room, and the spawner then holds its tick.
    for (int column = 0; column < field.fieldNoLenX(); ++column)
        if (canEnter(field, 0, column)) columns.push_back(column);
    return columns;
}

}  // namespace qx
