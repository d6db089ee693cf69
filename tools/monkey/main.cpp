// Random touches, waits, backgroundings and clock jumps on the whole game. See docs/monkey.md.

#include <cstdlib>
#include <iostream>

#include "drive/arguments.hpp"
#include "headless/picture.hpp"
#include "monkey/monkey.hpp"

using namespace qx;

namespace {

constexpr const char* kUsage = "usage: monkey [--seed FIRST] [--outings N] [--actions EACH] [--trace] [--shot FILE]";

struct Plan {
    int firstSeed = 0;
    int outings = 1;
    int actions = 4000;
    bool trace = false;
    std::string shot;  ///< Where to picture a fault.
};

Plan parsePlan(int argc, char** argv) {
    Plan plan;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Moves the loop's own index on to the value, so the next round starts behind it: for
        // "--seed 7" at 1, it reads 2 and the loop goes on at 3. An option at the very end has no
        // value and throws the usage.
        const auto value = [&] { return ++i < argc ? argv[i] : throw DriveError(kUsage); };
        if (option == "--seed")
            plan.firstSeed = Arguments(value()).integer();
        else if (option == "--outings")
            plan.outings = Arguments(value()).integer();
        else if (option == "--actions")
            plan.actions = Arguments(value()).integer();
        else if (option == "--shot")
            plan.shot = value();
        else if (option == "--trace")
            plan.trace = true;
        else
            throw DriveError(kUsage);
    }
    return plan;
}

bool survivesOuting(const Plan& plan, int seed, Tally& tally) {
    // Said beforehand, since a crash says nothing.
    std::cout << "seed " << seed << '\n' << std::flush;
    // Stands outside the try block so that the handler can still picture its engine. A throw from
    // the constructor is thus not counted as a fault but ends the whole run.
    Monkey monkey(static_cast<std::uint64_t>(seed), tally, plan.trace ? &std::cout : nullptr);
    try {
        monkey.run(plan.actions);
        return true;
    } catch (const std::exception& fault) {
        std::cout << "FAULT with seed " << seed << ": " << fault.what() << '\n';
        if (!plan.shot.empty()) writePicture(monkey.driver().engine(), plan.shot);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const Plan plan = parsePlan(argc, argv);
    Tally tally;
    int faults = 0;
    // Each outing has its own seed, so "--seed 10 --outings 3" plays 10, 11 and 12, and a fault in
    // the last can be tried again alone with "--seed 12". A fault adds one and the next outing
    // still follows.
    for (int outing = 0; outing < plan.outings; ++outing)
        faults += !survivesOuting(plan, plan.firstSeed + outing, tally);
    for (const auto& [what, count] : tally) std::cout << what << ": " << count << '\n';
    std::cout << "faults: " << faults << '\n';
    // The exit status lets a script notice faults without reading the output.
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
