// Plays from a new save to the last level and checks that nothing is left over. See docs/balance.md.

#include <cstdlib>
#include <iostream>

#include "campaign/census.hpp"
#include "campaign/traveller.hpp"
#include "core/root_access.hpp"
#include "drive/arguments.hpp"
#include "drive/bot.hpp"

using namespace qx;

namespace {

constexpr const char* kUsage = "usage: campaign [--seed N] [--entries N]";
constexpr int kMostTries = 200;
/// This entry is first thrown away until no life is left. It is the first that is lost by doing nothing.
constexpr int kSquanderedEntry = 2;
/// Relaunches come this many wins apart, in the first third of the way: the rest is one run, in which leaks add up.
constexpr int kWinsBetweenRelaunches = 8;
/// What a run may keep: the second map's clouds, clips and templates made on first use, and lists at their longest.
constexpr std::size_t kHeapAllowance = std::size_t{1536} * 1024;

void win(Traveller& traveller, int index) {
    const auto won = [&] { return progress().levelsArraySave[static_cast<std::size_t>(index)].completed; };
    while (index == kSquanderedEntry && progress().life > 0 && !won()) {
        traveller.enter(index);
        traveller.playOut(false);
    }
    for (int tries = 0; !won(); ++tries) {
        if (tries == kMostTries) throw Fault("entry " + std::to_string(index) + " cannot be won");
        traveller.enter(index);
        traveller.playOut(true);
    }
}

void travel(std::uint64_t seed, int entries, Tally& tally) {
    Traveller traveller(seed, tally);
    traveller.rest();
    const Census atStart = takeCensus(traveller.driver().engine());
    const std::size_t heapAtStart = heapInUse();

    for (int won = 0; won < entries; ++won) {
        const std::optional<int> index = Traveller::nextEntry();
        if (!index) throw Fault("no level is open after " + std::to_string(won) + " wins");
        if (won <= entries / 3 && won % kWinsBetweenRelaunches == 1) {
            // Once on the map and once in the middle of a level.
            traveller.relaunch();
            traveller.enter(*index);
            runBot(traveller.driver(), skilledStrategy(), 10);
            traveller.relaunch();
        }
        win(traveller, *index);
        if (won % 25 == 0)
            std::cout << "won entry " << *index << ", heap " << heapInUse() / 1024 << " KiB" << std::endl;
    }

    traveller.rest();
    const std::size_t heapAtEnd = heapInUse();
    const Census atEnd = takeCensus(traveller.driver().engine());
    std::cout << "objects: " << objectsIn(atStart) << " at the start, " << objectsIn(atEnd) << " at the end\n"
              << "heap: " << heapAtStart / 1024 << " KiB at the start, " << heapAtEnd / 1024 << " KiB at the end\n";
    if (atEnd != atStart) throw Fault("the objects differ:" + differences(atStart, atEnd));
    if (heapAtEnd > heapAtStart + kHeapAllowance) throw Fault("the heap has grown");
}

}  // namespace

int main(int argc, char** argv) try {
    int seed = 1;
    int entries = static_cast<int>(Progress().levelsArraySave.size());
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 == argc || (option != "--seed" && option != "--entries")) throw DriveError(kUsage);
        (option == "--seed" ? seed : entries) = Arguments(argv[i + 1]).integer();
    }
    Tally tally;
    travel(static_cast<std::uint64_t>(seed), entries, tally);
    for (const auto& [what, count] : tally) std::cout << what << ": " << count << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "campaign: " << error.what() << '\n';
    return EXIT_FAILURE;
}
