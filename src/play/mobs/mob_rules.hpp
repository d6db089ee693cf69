#pragma once

#include <vector>

#include "play/field/field.hpp"

namespace qx {

/// What a mob does next, as the cell below it decides.
enum class MobStep { Breach, StepDown, Attack, Sidestep, Wait };

MobStep nextMobStep(const Field& field, int row, int column);

/// The neighbouring columns that a mob can step into, the right one first.
std::vector<int> sideColumns(const Field& field, int row, int column);

/// The columns that a new mob can enter, from the left.
std::vector<int> entryColumns(const Field& field);

}  // namespace qx
