#pragma once

#include <string>
#include <vector>

namespace qx {

class Level;

/// Checks the grid's rule, at most once a step.
class GridWatch {
public:
    /// Empty while every block and mob is in exactly one cell and every such cell names a live occupant; otherwise what
    /// is wrong. A crushed mob may be without a cell for one call.
    std::string fault(const Level& played);

private:
    std::vector<int> crushed_;
};

}  // namespace qx
