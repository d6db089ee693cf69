/*
 * Turns a finished survey into Markdown: scores by entry, win shares by stretch, and a list of
 * aims with a verdict. Nothing is played here; the numbers come from the survey handed in, mostly
 * pooled by total(), which weighs plays rather than entries. The aims go through one AimTable,
 * which prints the rows and remembers whether an aim was missed, and that memory becomes the
 * result of writeAims.
 */
#include "balance/report.hpp"

#include <cmath>

namespace qx {
namespace {

constexpr int kLast = 204;
// Both ends are inclusive and each stretch starts right after the one before, so an entry from 0
// to 204 falls into exactly one row.
constexpr std::pair<int, int> kStretches[]{{0, 9}, {10, 60}, {61, 120}, {121, 154}, {155, kLast}};

/// Writes one row of the aims, unless nothing was played for it.
class AimTable {
public:
    explicit AimTable(std::ostream& out) : out_(out) { out << "| Aim | Measured | Met |\n|---|---|---|\n"; }

    void percent(std::string_view aim, int part, int whole, double least, double most) {
        // An aim that the survey does not cover, such as one for a player left out, gets no row
        // and leaves the verdict alone. The division below needs this too.
        if (whole == 0) return;
        const double value = 100.0 * part / whole;
        // The exact value is judged and only the printed one is rounded: 2124 of 2500 is 84.96 %,
        // shown as 85 but not met if 85 is the least.
        const bool met = value >= least && value <= most;
        out_ << "| " << aim << " | " << std::round(10 * value) / 10 << " % (" << part << " of " << whole << ") | "
             << (met ? "yes" : "NO") << " |\n";
        allMet &= met;
    }
    void wins(std::string_view aim, const Score& score, double least, double most) {
        percent(aim, score.wins(), score.plays, least, most);
    }

    bool allMet = true;

private:
    std::ostream& out_;
};

/// The entries that the skilled player won at least once, of all played.
std::pair<int, int> entriesWon(const Survey& survey) {
    int won = 0;
    for (const EntryScores& row : survey) won += row.of(Player::Skilled).wins() > 0;
    return {won, static_cast<int>(survey.size())};
}

/// The entries of a stretch that the skilled player won at least that share of the time, of those played.
std::pair<int, int> entriesWonAtLeast(const Survey& survey, const WinAim& aim) {
    int met = 0;
    int played = 0;
    for (const EntryScores& row : survey) {
        const Score& skilled = row.of(Player::Skilled);
        // Entries without skilled plays count neither as met nor as played, so they cannot fail
        // the aim.
        if (row.index < aim.first || row.index > aim.last || skilled.plays == 0) continue;
        ++played;
        met += skilled.winPercent() >= aim.least;
    }
    return {met, played};
}

}  // namespace

void writeEntries(std::ostream& out, const Survey& survey) {
    out << "| Entry | Level | Skilled wins | With 0/1/2/3 stars | Seconds | Casual | Random | Idle |\n"
        << "|--:|---|--:|---|--:|--:|--:|--:|\n";
    for (const EntryScores& row : survey) {
        const Score& skilled = row.of(Player::Skilled);
        const auto& stars = skilled.winsByStars;
        // The divisor is at least 1, so an entry without wins shows 0 seconds.
        out << "| " << row.index << " | " << row.entry.levelSetupId << " | " << skilled.wins() << " | " << stars[0]
            << '/' << stars[1] << '/' << stars[2] << '/' << stars[3] << " | "
            << std::lround(skilled.secondsOfWins / static_cast<float>(std::max(skilled.wins(), 1))) << " |";
        for (const Player player : {Player::Casual, Player::Random, Player::Idle})
            out << ' ' << row.of(player).wins() << " |";
        out << '\n';
    }
}

void writeStretches(std::ostream& out, const Survey& survey) {
    out << "| Entries | Skilled | Casual | Random | Idle |\n|---|---|---|---|---|\n";
    for (const auto& [first, last] : kStretches) {
        out << "| " << first << " to " << last << " |";
        for (const Player player : {Player::Skilled, Player::Casual, Player::Random, Player::Idle}) {
            const auto percent = [&, first = first, last = last](std::string_view type) {
                return std::lround(total(survey, player, first, last, type).winPercent());
            };
            // An empty type stands for all types. A 0 can also mean that the stretch has no plays
            // of that type.
            out << ' ' << percent({}) << " (" << percent(level_type::kNormal) << ", " << percent(level_type::kBoss)
                << ", " << percent(level_type::kBowling) << ") |";
        }
        out << '\n';
    }
    out << "\nPer cent won of all plays (and of normal, boss and bowling levels).\n";
}

bool writeAims(std::ostream& out, const Survey& survey) {
    using enum Player;
    AimTable aims(out);
    for (const WinAim& aim : kWinAims) {
        // A top of 100 cannot be exceeded, so the text leaves it out: 85 and 100 read "at least
        // 85", 70 and 97 read "70 to 97".
        const std::string share = aim.most == 100 ? "at least " + std::to_string(aim.least)
                                                  : std::to_string(aim.least) + " to " + std::to_string(aim.most);
        aims.wins("Entries " + std::to_string(aim.first) + " to " + std::to_string(aim.last) + " are won " + share +
                      " % of the time",
                  total(survey, Skilled, aim.first, aim.last), aim.least, aim.most);
    }
    const auto [won, entries] = entriesWon(survey);
    // With 100 as the least, one exception fails the aim: 204 of 205 entries is 99.5 %.
    aims.percent("Every entry is won at least once", won, entries, 100, 100);
    for (const WinAim& aim : kEntryAims) {
        const auto [met, played] = entriesWonAtLeast(survey, aim);
        aims.percent("Each of entries " + std::to_string(aim.first) + " to " + std::to_string(aim.last) +
                         " is won at least " + std::to_string(aim.least) + " % of the time",
                     met, played, 100, 100);
    }
    // The upper bound is inclusive, so "under 25" is given as 24.99: 25 of 100 fails, 24 of 100
    // passes.
    aims.wins("From entry 20 on, random drops win under 25 % of normal levels",
              total(survey, Random, 20, kLast, level_type::kNormal), 0, 24.99);
    // A single win breaks this even where the row shows 0 %, as 1 of 3700 does.
    aims.wins("From entry 20 on, doing nothing never wins", total(survey, Idle, 20, kLast), 0, 0);

    // A very good player seldom scrapes through, so the share that must be sizeable is the casual one's.
    for (const Player player : {Skilled, Casual}) {
        const Score normal = total(survey, player, 0, kLast, level_type::kNormal);
        const int least = player == Skilled ? 1 : 5;
        for (std::size_t stars = 1; stars <= kMostStars; ++stars)
            aims.percent("At least " + std::to_string(least) + " % of the " +
                             std::string(kPlayerNames[static_cast<std::size_t>(player)]) +
                             " wins of normal levels earn " + std::to_string(stars) + " of 3 stars",
                         normal.winsByStars[stars], normal.wins(), least, 100);
    }

    // Idle plays join only from entry 20, since an idle player cannot get past a tutorial that
    // waits for the first drop.
    Score active = total(survey, Skilled, 0, kLast);
    for (const Player player : {Casual, Random}) active += total(survey, player, 0, kLast);
    active += total(survey, Idle, 20, kLast);
    aims.percent("No play goes on for ever", active.stalls, active.plays, 0, 0);
    return aims.allMet;
}

}  // namespace qx
