#pragma once

#include <string_view>

namespace qx {

class Level;

/// Rolls a bowling ball of that colour up a column. It strikes the mobs that it meets and never enters the grid.
void addNewBall(Level& level, int column, std::string_view color);

}  // namespace qx
