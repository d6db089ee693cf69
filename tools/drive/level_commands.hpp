#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "leveldata/ids.hpp"

namespace qx {

class Arguments;
class Driver;
class Level;

/// Starts an entry of the level table, locked or not, with a life to spend. Throws DriveError for a bad index or bonus.
Level& startLevel(Driver& driver, int index, std::string_view bonus = bonus_id::kNone);

namespace level_command {
void level(Driver& driver, Arguments& arguments, nlohmann::ordered_json& answer);
void drop(Driver& driver, Arguments& arguments, nlohmann::ordered_json& answer);
void place(Driver& driver, Arguments& arguments, nlohmann::ordered_json& answer);
void bot(Driver& driver, Arguments& arguments, nlohmann::ordered_json& answer);
}  // namespace level_command

}  // namespace qx
