/*
 * Draws a survey of win rates as an SVG picture. Later shapes cover earlier ones, so writePlot
 * puts down the boxes of the aims first, then the axes, the dots and the lines. All of them place
 * their points through xOf and yOf, which keeps them on one scale.
 */
#include <cmath>

#include "balance/report.hpp"

namespace qx {
namespace {

constexpr int kLeft = 50;
constexpr int kTop = 40;
constexpr int kPerEntry = 4;
constexpr int kPerPercent = 3;
// Puts the right end of the axes at 50 + 4 * 205 = 870, inside the 900 of the view box.
constexpr int kEntries = 205;
/// A line shows the mean over this many entries to either side.
constexpr int kWindow = 7;

// Indexed by player, like kPlayerNames; the dots of the skilled bot use entry 0.
constexpr std::array<std::string_view, kPlayerNames.size()> kColors{"#2b6cb0", "#2f9e44", "#e8590c", "#868e96"};

int xOf(int entry) {
    return kLeft + kPerEntry * entry;
}

// SVG counts y downwards, so 100 percent lies at 40, 50 at 190 and 0 at 340.
long yOf(double percent) {
    return kTop + std::lround(kPerPercent * (100 - percent));
}

// The words go out unescaped, so they must not contain "<" or "&".
void text(std::ostream& out, int x, long y, std::string_view anchor, std::string_view color, const std::string& words) {
    out << "<text x='" << x << "' y='" << y << "' text-anchor='" << anchor << "' fill='" << color << "'>" << words
        << "</text>\n";
}

// A rectangle starts at its top, hence at the larger percentage: 40 to 60 percent gives y 160 and
// height 60.
void band(std::ostream& out, int first, int last, int least, int most) {
    out << "<rect x='" << xOf(first) << "' y='" << yOf(most) << "' width='" << xOf(last) - xOf(first) << "' height='"
        << yOf(least) - yOf(most) << "' fill='#dbeafe'/>\n";
}

void axes(std::ostream& out) {
    for (int percent = 0; percent <= 100; percent += 25) {
        out << "<path d='M" << kLeft << ' ' << yOf(percent) << 'H' << xOf(kEntries) << "' stroke='#ced4da'/>\n";
        text(out, kLeft - 8, yOf(percent) + 4, "end", "#495057", std::to_string(percent) + " %");
    }
    for (int entry = 0; entry < kEntries; entry += 20)
        text(out, xOf(entry), yOf(0) + 20, "middle", "#495057", std::to_string(entry));
    text(out, xOf(kEntries / 2), yOf(0) + 42, "middle", "#495057",
         "Wins by entry. Lines: means over 15 entries. Dots: the skilled bot in each entry. Boxes: its aims.");
}

}  // namespace

void writePlot(std::ostream& out, const Survey& survey) {
    out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 900 400' font-family='sans-serif' font-size='13'>\n"
        << "<rect width='900' height='400' fill='white'/>\n";
    for (const WinAim& aim : kWinAims) band(out, aim.first, aim.last, aim.least, aim.most);
    axes(out);
    for (const EntryScores& row : survey)
        out << "<circle cx='" << xOf(row.index) << "' cy='" << yOf(row.of(Player::Skilled).winPercent())
            << "' r='2' fill='" << kColors[0] << "' opacity='0.5'/>\n";

    for (std::size_t player = 0; player < kPlayerNames.size(); ++player) {
        out << "<polyline fill='none' stroke-width='2.5' stroke='" << kColors[player] << "' points='";
        for (const EntryScores& row : survey) {
            // Seven entries to either side and the entry itself make 15: entry 20 takes 13 to 27.
            const Score around = total(survey, static_cast<Player>(player), row.index - kWindow, row.index + kWindow);
            out << xOf(row.index) << ',' << yOf(around.winPercent()) << ' ';
        }
        out << "'/>\n";
        text(out, kLeft + 80 * static_cast<int>(player), kTop - 16, "start", kColors[player],
             std::string(kPlayerNames[player]));
    }
    out << "</svg>\n";
}

}  // namespace qx
