#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx {

class Driver;

/// One thing that a player can see, and how to get there from the cover of a new game.
struct Exhibit {
    std::string name;
    std::function<void(Driver&)> reach;
};

std::vector<Exhibit> allExhibits();

}  // namespace qx
