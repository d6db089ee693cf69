#pragma once

namespace qx {

class Level;

/// Replaces every group of like blocks on the field by what it merges into.
void checkCombos(Level& level);
/// The same after that much scaled time, unless it is cancelled.
void checkCombosAfter(Level& level, float delay);
void cancelComboChecks(Level& level);

}  // namespace qx
