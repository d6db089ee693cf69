#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qx {

struct Progress;

/// The player's progress under the game's own field names.
nlohmann::ordered_json dumpProgress(const Progress& progress);
nlohmann::ordered_json dumpLevelTable(const Progress& progress);

}  // namespace qx
