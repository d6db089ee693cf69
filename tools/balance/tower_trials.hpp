#pragma once

#include <ostream>

namespace qx {

/// Sets four towers of each colour, with no player, against several kinds of attack, and writes a Markdown table of
/// how they fare in one world (0 for the green one).
void writeTowerTrials(std::ostream& out, int seeds, int processes, int world);

}  // namespace qx
