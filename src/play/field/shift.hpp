#pragma once

// How a column closes a gap, in the move-up and when a lost level is continued.

#include <optional>

#include "play/field/field.hpp"

namespace qx {

/// What one shift did to a column.
struct Shift {
    /// A mob that has got this far is never pushed back to where mobs enter.
    static constexpr int kHeldRow = 1;

    /// The rows from `firstRow` up to but not including `endRow` now hold what stood one row lower.
    int firstRow = 0;
    int endRow = 0;
    /// Whether any block or mob was among that.
    bool moved = false;
    /// The id of a mob that kept its place on that row.
    std::optional<int> heldMob{};
};

/// The row a column's shift starts from: nothing moves past the boss or an open hole.
int shiftStartRow(const Field& field, int column, int stopAt);

/// Moves everything under the first gap from `startRow` down up by one row. With no gap, a mob on `startRow` is
/// crushed: it loses its cell to what stood under it. The boss, holes and a mob on row 1 stay where they are.
Shift shiftColumn(Field& field, int column, int startRow);

}  // namespace qx
