#pragma once

#include <vector>

#include "platform/base/random.hpp"
#include "play/field/field.hpp"

namespace qx {

/// The cells that the boss walks, from the border row above the field to the queue row. Each lies below or beside the
/// one before it; only their x and y are used.
using BossPath = std::vector<gameFieldItem>;

enum class Heading { Left, Right, Down };

/// A random path of about `bossPathLength` cells inside the field.
BossPath makeBossPath(int columns, int rows, int bossPathLength, Random& random);

/// The path that enters at that column and takes so many cells of each row, crossing towards the farther side.
/// A run that meets the field's edge ends there.
BossPath traceBossPath(int columns, int entryColumn, const std::vector<int>& cellsInRow);

Heading headingBetween(const gameFieldItem& from, const gameFieldItem& to);

}  // namespace qx
