#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leveldata/level_setup_object.hpp"
#include "play/blocks/block_template.hpp"

namespace qx {

class Random;
struct LevelTemplates;

/// What a level's record and bonus come to for one play; it does not change afterwards. The defaults are the field
/// that is played without a record.
struct LevelPlan {
    static constexpr int kNoStarTask = -1;

    std::string levelSetupId{setup_id::kNone};
    std::string levelType{level_type::kNormal};
    /// The booster slot and the shop are in use.
    bool shopAvailable = true;
    /// Seconds from the use of a queue slot to its refill.
    float speed = 4.3f;
    int enemiesTotal = 100;
    /// Star points for each star.
    int starsCollectTask = kNoStarTask;

    int fieldNoLenY = 11;
    /// As the lines start; the field has their present state.
    std::vector<lineOptions> lines{{false, 0}, {true, 1}, {true, 1}, {true, 1}, {true, 1}, {false, 0}};
    std::vector<linesOnTurnOptions> openLinesOnTurn{{10, 0, 3}, {10, 5, 3}};
    std::vector<startBlocksOptions> startWithBlocks{{2, 3, std::string(block_request::kTower)},
                                                    {3, 3, std::string(block_request::kTower)},
                                                    {0, 4, std::string(block_request::kTower)},
                                                    {5, 4, std::string(block_request::kTower)}};
    std::vector<jumpBlocksOptions> jumpBlocks;

    /// The pool that the queue draws from.
    std::vector<BlockTemplate> avaliableBlocks;
    /// The colours of the pool, in its order, without the wild one.
    std::vector<std::string> _colors;

    bool doWeHaveThisColor(std::string_view color) const;
};

LevelPlan planLevel(const LevelSetupObject* record, const LevelTemplates& templates, std::string_view bonus,
                    Random& random);

}  // namespace qx
