#pragma once

#include <ostream>

#include "balance/survey.hpp"

namespace qx {

// The first three write Markdown tables.

/// Wins and stars by entry.
void writeEntries(std::ostream& out, const Survey& survey);
/// Wins by stretch of the campaign and type of level.
void writeStretches(std::ostream& out, const Survey& survey);
/// What the balance aims at against what was measured. True if every aim that the survey covers is met.
bool writeAims(std::ostream& out, const Survey& survey);

/// An SVG plot of the wins along the campaign.
void writePlot(std::ostream& out, const Survey& survey);

}  // namespace qx
