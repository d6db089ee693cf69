#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leveldata/ids.hpp"

namespace qx {

inline constexpr int kMostStars = 3;
inline constexpr int kReelCount = 3;
inline constexpr int kRewardDays = 5;

/// One entry of the level table.
struct LevelStat {
    std::string id;            ///< Of the level template.
    std::string levelSetupId;  ///< Of the catalogue record.
    bool completed = false;
    int stars = 0;  ///< The best so far.
    bool locked = false;
    int openAfter = -1;  ///< For a boss: the index of the entry whose win unlocks it.
    std::string type{level_type::kNormal};
    std::string bonus{bonus_id::kNone};  ///< Won at the slot machine, for the next start of this level.
    int freeSpins = 1;
    int spinsNumber = 0;
    /// Empty, or one for each reel; never empty while there is a bonus. A save may hold positions beyond a strip's end.
    std::vector<int> slotPositions;

    bool isBoss() const { return type == level_type::kBoss; }
    bool operator==(const LevelStat&) const = default;
};

/// One change for the map to animate after a result.
struct WhatToUnlock {
    int no = 0;              ///< Index into the level table.
    bool wasLocked = false;  ///< The entry has just been unlocked.
    bool stars = false;      ///< The entry is the level just won.
    int wasStars = 0;
    std::string type{level_type::kNormal};
};

/// One booster of the inventory.
struct InAppItems {
    std::string id;
    int num = 0;
    int tutorialShowedTimes = 0;

    bool operator==(const InAppItems&) const = default;
};

/// One entry of the price list.
struct InAppItemsInfo {
    std::string id;
    int cost = -1;  ///< In gold.
    int add = 0;    ///< How many one purchase grants.
    int addBonus = 0;

    bool operator==(const InAppItemsInfo&) const = default;
};

/// What the price list holds besides the boosters.
namespace price_id {
inline constexpr std::string_view kSpinCost = "spinCost";
inline constexpr std::string_view kLifeRestore = "lifeRestore";
}  // namespace price_id

/// Values of `LevelManager::publishingVersion`.
namespace publishing_version {
/// Every save is also committed to the cloud.
inline constexpr std::string_view kGooglePlay = "GooglePlay";
inline constexpr std::string_view kChina = "cn";
}  // namespace publishing_version

}  // namespace qx
