#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace qx {

class Driver;

/// Carries out one command line. The answer has "ok", and "error" if that is false; it never throws for bad input.
nlohmann::ordered_json runCommand(Driver& driver, std::string_view line);

}  // namespace qx
