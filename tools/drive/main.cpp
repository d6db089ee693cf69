// Plays the game without a window: one command a line in, one line of JSON out. See docs/drive.md.

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "drive/arguments.hpp"
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "drive/options.hpp"

using namespace qx;

int main(int argc, char** argv) try {
    Driver driver(parseOptions(std::span(argv, argc).subspan(1)));
    for (std::string line; !driver.hasQuit && std::getline(std::cin, line);) {
        if (!Arguments(line).more()) continue;
        const auto answer = runCommand(driver, line);
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
