// Measures how hard the levels are. See docs/balance.md.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "balance/report.hpp"
#include "balance/tower_trials.hpp"
#include "drive/arguments.hpp"
#include "scene/balance.hpp"

using namespace qx;

namespace {

constexpr const char* kUsage =
    "usage: balance [--entries FIRST LAST] [--type normal|boss|bowling] [--player skilled|casual|random|idle]...\n"
    "               [--seed FIRST] [--seeds N] [--other-seeds N] [--jobs N] [--plot FILE] [--towers [--world N]]";

// What the command line asks for. The world matters only with towers, and the plot only without.
struct Options {
    SurveyPlan plan;
    std::string plot;
    bool towers = false;
    int world = 0;
};

// The position of the name becomes the enum value, so kPlayerNames must list the players in the
// order of Player.
Player playerNamed(std::string_view name) {
    const auto found = std::find(kPlayerNames.begin(), kPlayerNames.end(), name);
    if (found == kPlayerNames.end()) throw DriveError(kUsage);
    return static_cast<Player>(found - kPlayerNames.begin());
}

Options parseOptions(int argc, char** argv) {
    Options options;
    SurveyPlan& plan = options.plan;
    // hardware_concurrency() may return 0 when the number is unknown; one process is then used.
    plan.processes = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    std::vector<Player> players;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Moves the loop's own index on, so a value is not taken for an option afterwards. With
        // "--seeds" as the last word, the index reaches argc and the usage is thrown.
        const auto word = [&] { return ++i < argc ? argv[i] : throw DriveError(kUsage); };
        const auto number = [&] { return Arguments(word()).integer(); };
        if (option == "--entries") {
            // Two statements keep the order: "--entries 10 20" reads 10 as the first entry and 20
            // as the last.
            plan.firstEntry = number();
            plan.lastEntry = number();
        } else if (option == "--type") {
            plan.type = word();
        } else if (option == "--player") {
            players.push_back(playerNamed(word()));
        } else if (option == "--seed") {
            plan.firstSeed = number();
        } else if (option == "--seeds") {
            plan.seeds = number();
        } else if (option == "--other-seeds") {
            plan.otherSeeds = number();
        } else if (option == "--jobs") {
            plan.processes = number();
        } else if (option == "--plot") {
            options.plot = word();
        } else if (option == "--towers") {
            options.towers = true;
        } else if (option == "--world") {
            options.world = number();
        } else {
            throw DriveError(kUsage);
        }
    }
    if (plan.seeds < 1 || plan.processes < 1) throw DriveError(kUsage);
    if (options.world < 0 || options.world >= static_cast<int>(balance::kWorlds.size())) throw DriveError(kUsage);
    // Repeated --player options add up and together replace the plan's own players; without any,
    // those stay.
    if (!players.empty()) plan.players = players;
    return options;
}

}  // namespace

// The exit code is the verdict: success when the aims are met, failure when they are missed or
// anything throws. The tower trials have no aims and return success once written.
int main(int argc, char** argv) try {
    const Options options = parseOptions(argc, argv);
    if (options.towers) {
        writeTowerTrials(std::cout, options.plan.seeds, options.plan.processes, options.world);
        return EXIT_SUCCESS;
    }

    const Survey survey = runSurvey(options.plan);
    if (survey.empty()) throw DriveError("there is no such entry");
    // The other players get no more plays than the skilled one: with 10 seeds and 40 other seeds,
    // the heading says 10.
    std::cout << "# Wins in " << options.plan.seeds << " skilled plays of each entry, and "
              << std::min(options.plan.seeds, options.plan.otherSeeds) << " by each other player\n\n";
    // Kept until the end, so that the tables and the plot are written even when the aims are
    // missed.
    const bool met = writeAims(std::cout, survey);
    writeStretches(std::cout << '\n', survey);
    writeEntries(std::cout << '\n', survey);
    if (!options.plot.empty()) {
        std::ofstream file(options.plot);
        writePlot(file, survey);
        // Flushing here brings out a failed write, which the destructor would swallow; a file that
        // did not open fails this check too.
        if (!file.flush()) throw DriveError("cannot write " + options.plot);
    }
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "balance: " << error.what() << '\n';
    return EXIT_FAILURE;
}
