#pragma once

// Where a block that slides in from below ends up.

#include "play/field/field.hpp"

namespace qx {

/// Whether a column has room for one more block, open or not.
bool acceptsBlock(const Field& field, int column);

/// The row that a block slides to in a column that accepts it: the highest it reaches through empty cells without
/// passing the stop row. A mob on the bottom row does not stop it; under a block there, it stays in the queue row
/// until its push.
int landingRow(const Field& field, int column);

/// Whether a block that has landed in `row` pushes the block above it up and takes its place.
bool pushesUp(const Field& field, int row, int column);

}  // namespace qx
