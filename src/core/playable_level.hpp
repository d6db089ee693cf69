#pragma once

#include <string>

#include "leveldata/ids.hpp"
#include "leveldata/level_setup_object.hpp"
#include "platform/scene/object.hpp"

namespace qx {

/// What the level manager asks of the level component.
class PlayableLevel : public Component {
public:
    std::string levelId;
    /// The slot machine's prize for this play; set before SetupLevel.
    std::string bonus{bonus_id::kNone};

    /// Called once, right after the level is made. Null when the catalogue has no record for it.
    virtual void SetupLevel(const LevelSetupObject* levelSetup) = 0;
    /// Called just before the level is destroyed: the last chance to report a result.
    virtual void leave() = 0;
};

/// A world's level template. Its object carries a PlayableLevel.
struct LevelTemplate {
    std::string levelId;
    Template recipe = nullptr;
};

}  // namespace qx
