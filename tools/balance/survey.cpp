/*
 * Lets bots play campaign entries and gathers the results in one row per entry. runSurvey first
 * settles the rows, then lists a job for each row, player and seed, has mapInProcesses play them,
 * and adds each score to its row by job number. Each play builds its own Driver, so no progress
 * carries over from one to the next. total() later pools the rows for the reports.
 */
#include "balance/survey.hpp"

#include <numeric>

#include "balance/parallel.hpp"
#include "core/root_access.hpp"
#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "play/level.hpp"

namespace qx {
namespace {

constexpr double kLongestPlay = 1200;
/// Stars that arrive within this time after a win still count.
constexpr double kUntilReport = 2;

Strategy strategyOf(Player player, std::uint64_t seed) {
    switch (player) {
        case Player::Skilled: return skilledStrategy();
        case Player::Casual: return casualStrategy(seed);
        case Player::Random: return randomStrategy(seed);
        case Player::Idle: break;
    }
    return [](const Level&) { return std::nullopt; };
}

// Seed number 2 at entry 37 gives 2037. Seeds stay distinct as long as the index is below 1000.
Score play(int index, Player player, int seedNumber) {
    // No two entries share their draws.
    const std::uint64_t seed = std::uint64_t{1000} * seedNumber + index;
    Driver game({.seed = seed});
    game.step();
    for (InAppItems& booster : progress().itemsSave) booster.num = 0;
    const Level& level = startLevel(game, index);
    runBot(game, strategyOf(player, seed), kLongestPlay);

    // A play still open when the bot's time is up counts as a stall and also as a play, so it
    // lowers the win share.
    Score score{.plays = 1, .stalls = !level.gameEnded};
    if (!level.gameEnded || level.starsEarned() < 0) return score;
    game.wait(kUntilReport);
    // The stars are read again after the wait, so late ones count. at() throws if there are more
    // than kMostStars.
    score.winsByStars.at(static_cast<std::size_t>(level.starsEarned())) = 1;
    score.secondsOfWins = level.clock.tik;
    return score;
}

}  // namespace

int Score::wins() const {
    return std::accumulate(winsByStars.begin(), winsByStars.end(), 0);
}

double Score::winPercent() const {
    return plays > 0 ? 100.0 * wins() / plays : 0;
}

Score& Score::operator+=(const Score& other) {
    plays += other.plays;
    stalls += other.stalls;
    secondsOfWins += other.secondsOfWins;
    for (std::size_t stars = 0; stars < winsByStars.size(); ++stars) winsByStars[stars] += other.winsByStars[stars];
    return *this;
}

Survey runSurvey(const SurveyPlan& plan) {
    Survey survey;
    int index = 0;
    for (const Progress newGame; const LevelStat& entry : newGame.levelsArraySave) {
        if (index >= plan.firstEntry && index <= plan.lastEntry && (plan.type.empty() || entry.type == plan.type))
            survey.push_back({index, entry});
        // Entries that the plan skips are counted too, so the index stays the place in the level
        // table.
        ++index;
    }

    struct Job {
        // Points into the survey, which must not grow or move once the jobs are listed.
        EntryScores* row;
        Player player;
        int seed;
    };
    // The skilled player gets all the seeds, the others at most otherSeeds: with 20 and 5, four
    // players make 35 jobs for an entry.
    std::vector<Job> jobs;
    for (EntryScores& row : survey)
        for (const Player player : plan.players)
            for (int seed = 0; seed < plan.seeds && (player == Player::Skilled || seed < plan.otherSeeds); ++seed)
                jobs.push_back({&row, player, plan.firstSeed + seed});

    const std::vector<Score> scores = mapInProcesses(jobs.size(), plan.processes, [&](std::size_t job) {
        return play(jobs[job].row->index, jobs[job].player, jobs[job].seed);
    });
    for (std::size_t job = 0; job < jobs.size(); ++job)
        jobs[job].row->scores[static_cast<std::size_t>(jobs[job].player)] += scores[job];
    return survey;
}

Score total(const Survey& survey, Player player, int first, int last, std::string_view type) {
    Score sum;
    for (const EntryScores& row : survey)
        if (row.index >= first && row.index <= last && (type.empty() || row.entry.type == type)) sum += row.of(player);
    return sum;
}

}  // namespace qx
