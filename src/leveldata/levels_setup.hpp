#pragma once

#include <string_view>
#include <vector>

#include "leveldata/level_setup_object.hpp"

namespace qx {

/// The catalogue of every level's definition. Built once and never changed, so a record's address stays good for as
/// long as the catalogue lives.
class LevelsSetup {
public:
    LevelsSetup();

    /// The record with exactly this id, or null.
    const LevelSetupObject* GetLevelSetupObjectById(std::string_view levelSetupId) const;

    const std::vector<LevelSetupObject> levelsList;
};

}  // namespace qx
