#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qx {

class Level;

/// All that decides how a level goes on, under its fields' own names.
nlohmann::ordered_json dumpLevel(const Level& level);

}  // namespace qx
