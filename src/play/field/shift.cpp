/*
 * Closes up a column by moving its cells one row up, and reports what moved. shiftStartRow only
 * reads the field and gives the row under the lowest barrier it finds, which is a fit start for
 * shiftColumn. shiftColumn alone changes the field, and its Shift tells which rows to redraw or
 * follow up.
 */
#include "play/field/shift.hpp"

#include <algorithm>

namespace qx {
namespace {

std::optional<int> firstGap(const Field& field, int column, int startRow) {
    for (int row = startRow; row < field.queueRow(); ++row)
        if (field.at(row, column).isEmpty()) return row;
    return std::nullopt;
}

}  // namespace

int shiftStartRow(const Field& field, int column, int stopAt) {
    const int top = std::max(stopAt, 0);
    for (int row = field.queueRow() - 2; row >= top; --row)
        if (field.at(row, column).isBarrier()) return row + 1;
    return top;
}

Shift shiftColumn(Field& field, int column, int startRow) {
    Shift shift;
    int gap = firstGap(field, column, startRow).value_or(startRow);
    if (gap >= field.queueRow() || !field.at(gap, column).givesWay()) return shift;

    if (const gameFieldItem& held = field.at(Shift::kHeldRow, column); gap <= Shift::kHeldRow && held.holdsMob()) {
        shift.heldMob = held.statID;
        const auto lowerGap = firstGap(field, column, Shift::kHeldRow + 1);
        if (!lowerGap) return shift;
        gap = *lowerGap;
    }

    shift.firstRow = shift.endRow = gap;
    // Working downwards frees each cell before the next one needs it: a gap on row 4 with the
    // queue on row 7 moves 5 to 4, 6 to 5 and 7 to 6, and leaves endRow at 7.
    for (int row = gap + 1; row <= field.queueRow() && !field.at(row, column).isBarrier(); ++row) {
        shift.endRow = row;
        if (field.at(row, column).isEmpty()) continue;
        field.move(row, column, row - 1, column);
        shift.moved = true;
    }
    return shift;
}

}  // namespace qx
