/*
 * Answers where a block sliding up a column ends, reading the field without changing it. Row
 * numbers fall towards the top, so the slide counts down from fieldNoLenY. FieldBlocks asks
 * acceptsBlock first, then landingRow, and pushesUp once the block is in its cell.
 */
#include "play/blocks/landing.hpp"

#include <algorithm>

namespace qx {

bool acceptsBlock(const Field& field, int column) {
    const gameFieldItem& bottom = field.at(field.queueRow() - 1, column);
    if (bottom.isEmpty()) return true;
    // A taken bottom cell still leaves room if the one above it can be pushed into.
    return !bottom.isBarrier() && field.at(field.queueRow() - 2, column).givesWay();
}

int landingRow(const Field& field, int column) {
    const int top = std::max(field.line(column).stopAt, 0);
    int row = field.fieldNoLenY();
    while (row > top && field.at(row - 1, column).isEmpty()) --row;
    if (row < field.queueRow()) return row;

    const int bottom = field.queueRow() - 1;
    return field.at(bottom, column).givesWay() ? bottom : field.queueRow();
}

bool pushesUp(const Field& field, int row, int column) {
    // The pushed block ends two rows above the lander, so with a stop row of 2, row 4 is the first
    // that can push.
    return row >= std::max(field.line(column).stopAt, 0) + 2 && field.at(row - 1, column).holdsBlock() &&
           field.at(row - 2, column).givesWay();
}

}  // namespace qx
