#include "leveldata/levels_setup.hpp"

namespace qx {

LevelsSetup::LevelsSetup() : levelsList() {}

const LevelSetupObject* LevelsSetup::GetLevelSetupObjectById(std::string_view levelSetupId) const {
    for (const LevelSetupObject& record : levelsList)
        if (record.levelSetupId == levelSetupId) return &record;
    return nullptr;
}

}  // namespace qx
