// Writes a picture of every screen, window, tutorial panel and world.
//
//     gallery FOLDER [--only PREFIX,...] [drive's options]

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "drive/driver.hpp"
#include "drive/options.hpp"
#include "gallery/exhibits.hpp"
#include "headless/picture.hpp"

using namespace qx;

namespace {

// Splits the list at commas and stops at the first prefix that fits: "map,win" accepts
// "map-frost". An empty item, as in "map,,win", fits every name, while an empty list has no items
// and accepts none.
bool startsWithAny(const std::string& name, const std::string& prefixes) {
    std::istringstream list(prefixes);
    for (std::string prefix; std::getline(list, prefix, ',');)
        if (name.starts_with(prefix)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw DriveError("usage: gallery FOLDER [--only PREFIX,...] [drive's options]");
    const std::filesystem::path folder = argv[1];
    // The filter is recognised only straight after the folder, and only with a value behind it.
    const bool filtered = argc > 3 && std::string_view(argv[2]) == "--only";
    const std::string prefixes = filtered ? argv[3] : "";
    // Skips the program and the folder, and with a filter also "--only" and its list, hence 4 or
    // 2.
    const HeadlessOptions device = parseOptions(std::span(argv, argc).subspan(filtered ? 4 : 2));

    std::filesystem::create_directories(folder);
    for (const Exhibit& exhibit : allExhibits()) {
        if (filtered && !startsWithAny(exhibit.name, prefixes)) continue;
        // Each exhibit expects to start from the cover, so none reuses the driver that another has
        // led away from it.
        Driver driver(device);
        driver.wait(2);
        exhibit.reach(driver);
        driver.wait(0.7);
        const int drawCalls = writePicture(driver.engine(), folder / (exhibit.name + ".png"));
        std::cout << exhibit.name << ": " << drawCalls << " draw calls" << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The first exhibit that throws ends the run, but the pictures written before it remain.
    std::cerr << "gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
}
