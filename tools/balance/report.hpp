#pragma once

#include <ostream>

#include "balance/survey.hpp"

namespace qx {

/// A stretch of the campaign and the share of its plays, in per cent, that the skilled player should win.
struct WinAim {
    int first;
    int last;
    int least;
    int most;
};
inline constexpr WinAim kWinAims[]{{0, 9, 85, 100}, {10, 60, 70, 97}, {18, 28, 80, 100}, {155, 204, 35, 80}};
/// The same for each entry of a stretch on its own: none may fall under `least`.
inline constexpr WinAim kEntryAims[]{{10, 60, 40, 100}, {0, 204, 20, 100}};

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
