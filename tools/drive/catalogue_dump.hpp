#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qx {

class LevelsSetup;

/// Every record of the catalogue, in order, under its fields' own names. An absent list or string is null.
nlohmann::ordered_json dumpLevelsList(const LevelsSetup& catalogue);

}  // namespace qx
