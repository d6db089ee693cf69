#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qx {

class Driver;

/// The game as it stands, under its fields' own names. It takes the sounds and log lines gathered since the last time.
nlohmann::ordered_json takeState(Driver& driver);

/// The level records, the level table and the sounds.
nlohmann::ordered_json dumpCatalogue(Driver& driver);

}  // namespace qx
