/*
 * Measures how four towers of one colour hold out with nobody playing. For each colour, trial and
 * seed, arena() builds a level record and fare() runs it in a game of its own until the level
 * ends, giving one number. writeTowerTrials spreads these runs over processes and prints the mean
 * over the seeds. The first row has no towers and is the mark to compare the others with.
 */
#include "balance/tower_trials.hpp"

#include <cmath>
#include <numeric>

#include "balance/parallel.hpp"
#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "leveldata/level_builder.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/ids.hpp"
#include "play/level.hpp"
#include "play/mobs/mobs.hpp"
#include "scene/balance.hpp"

namespace qx {
namespace {

struct Trial {
    std::string_view name;
    int towerRow;
    /// Seconds between mobs, or the first world's quickening pace; 0 for a boss instead.
    double gap;
};

constexpr int kWallRow = 3;
// The wall is at row 3, so row 4 is right behind it. The table head in writeTowerTrials has one
// number column for each trial and must grow with this list.
constexpr Trial kTrials[]{
    {"Stream, towers at the wall", 4, EnemyToSpawn::kLevelInterval},
    {"Stream, towers far back", 7, EnemyToSpawn::kLevelInterval},
    {"Crowd, towers at the wall", 4, 0.5},
    {"Crowd, towers far back", 7, 0.5},
    {"Boss", 5, 0},
};
/// More than any four towers take.
constexpr float kBossLife = 10'000;

/// A wall of strong blocks that do not merge, and the towers behind it. An empty colour gives no towers.
LevelSetupObject arena(const Trial& trial, std::string_view color) {
    using namespace series;
    std::vector<LevelSetupObject> records;
    LevelList list(records);
    // A gap of 0 picks the boss, here and again below, where the record gets either mobs or a
    // boss.
    LevelBuilder builder = trial.gap != 0 ? list.normal("trial") : list.boss("trial");
    builder.rows(12)
        .lines("o3 o3 o3 o3 o3 o3")
        .offers({kBlue, kRed, kGreen, kYellow, kPurple, kGrey, color_id::kBlack});
    builder.field(kWallRow, {"B R B R B R"});
    if (trial.gap != 0)
        builder.count(1000).mobs({mob(1).gap(trial.gap), mob(2).gap(trial.gap), mob(3).gap(trial.gap)});
    else
        builder.boss({.countdown = 2, .life = kBossLife, .pathLength = 40});

    // The star is requested by its bare colour name, the other towers by prefix and colour.
    const std::string request =
        color == color_id::kStar ? std::string(color) : std::string(block_request::kTowerPrefix).append(color);
    for (int column = 1; column <= 4 && !color.empty(); ++column)
        records.front().startWithBlocks.push_back({column, trial.towerRow, request});
    return records.front();
}

/// The mobs that fall before the field does, or the life that the boss loses on its way.
float fare(const Trial& trial, std::string_view color, int world, std::uint64_t seed) {
    // SetupLevel gets a pointer to this record. Declared before the game, it is destroyed after
    // it.
    const LevelSetupObject record = arena(trial, color);
    Driver game({.seed = seed});
    // Entry 0 is only a way in: its level is removed, and one made from the chosen world's recipe
    // takes its place with the trial's record. The at() below throws for a world that does not
    // exist.
    startLevel(game, 0);
    progress().RemoveCurrentLevel();
    game.step();
    const Template recipe = progress().levelsArray.at(static_cast<std::size_t>(world)).recipe;
    Level& level = *game.engine().world().instantiate(recipe, Vec2(0)).get<Level>();
    progress().currentLevel = level;
    level.SetupLevel(&record);

    float result = 0;
    // Without turns: the move-up would bring every tower to the wall.
    level.clock.turnTime = INFINITY;
    // The result is taken anew before each step, so the one returned dates from just before the
    // step that ended the level. A boss left with 9,400 life gives 600.
    for (; !level.gameEnded; game.step()) {
        const Boss* boss = level.boss().onField();
        result = boss ? kBossLife - boss->life : static_cast<float>(level.mobs().enemiesKilled);
    }
    return result;
}

}  // namespace

// Needs at least one seed, as the means are divided by their number.
void writeTowerTrials(std::ostream& out, int seeds, int processes, int world) {
    std::vector<std::string_view> colors{{}};
    for (const balance::Tower& tower : balance::kTowers) colors.push_back(tower.color);
    const auto plays = static_cast<std::size_t>(seeds);
    const std::size_t trials = std::size(kTrials);
    // Seeds vary fastest, then trials, then colours. With 10 seeds and 5 trials, job 87 is colour
    // 1, trial 3 and seed 8. The table below walks the results in this same order.
    const std::vector<float> results = mapInProcesses(colors.size() * trials * plays, processes, [&](std::size_t job) {
        return fare(kTrials[job / plays % trials], colors[job / plays / trials], world, job % plays + 1);
    });

    out << "| Towers |";
    for (const Trial& trial : kTrials) out << ' ' << trial.name << " |";
    out << "\n|---|--:|--:|--:|--:|--:|\n";
    auto next = results.begin();
    for (const std::string_view color : colors) {
        out << "| " << (color.empty() ? "none" : color) << " |";
        for (std::size_t trial = 0; trial < trials; ++trial, next += seeds)
            out << ' ' << std::lround(std::accumulate(next, next + seeds, 0.0) / seeds) << " |";
        out << '\n';
    }
    out << "\nMobs that fall before the field does, and life that a boss loses on its way.\n";
}

}  // namespace qx
