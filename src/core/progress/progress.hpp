#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_option.hpp"
#include "core/progress/records.hpp"

namespace qx {

/// The player's progress as plain data; a new one is a new game. The rest of the game reads and writes the fields
/// directly and saves after every change that must last. Times are seconds since 1900 on the local clock, but for
/// `savedTimeUtc`.
struct Progress {
    Progress();

    /// Null for an id that the price list lacks.
    const InAppItemsInfo* GetItemInfoById(std::string_view id) const;

    /// Null for a booster that the inventory lacks, as that of a loaded save may. Prefer `owned` and `grant`.
    InAppItems* GetInAppItemById(std::string_view id);
    /// 0 for a booster that the inventory lacks.
    int owned(std::string_view boosterId) const;
    /// Adds the entry if need be, which outdates pointers into the inventory. Does not save.
    void grant(std::string_view boosterId, int count);

    /// Adds experience, and sets aside the gold of every level that it reaches or passes. Does not save.
    void addExperience(int amount);

    /// How many entries of the level table have been won.
    int completedLevels() const;

    /// The number shown for an index of the level table; bosses are not counted. 0 outside the table.
    int returnLevelOrderNumber(int idNo) const;

    bool operator==(const Progress&) const = default;

    std::vector<LevelStat> levelsArraySave;  ///< The level table: always 205 entries, in the order of the map.
    std::vector<InAppItems> itemsSave;
    std::vector<InAppItemsInfo> itemsInfo;

    int life = 5;
    int savedLife = 0;  ///< 1 while a level runs on the life just spent, which still counts as held. Not saved.
    int maxLife = 5;
    double savedTime = 0;  ///< When `lifeTimer` was last current; 0 if unknown.
    /// When it was last saved, on a clock that neither the zone nor summer time moves, and never earlier than the save
    /// that it follows: which of two equal games is the later one. 0 for a new game.
    double savedTimeUtc = 0;
    int lifeTimer = 900;  ///< Seconds until the next life.
    int maxLifeTimer = 900;

    int gold = 0;
    int exp = 0;
    int expPicture = 0;         ///< The reward picture chosen on the ladder. A save may hold one beyond the last.
    int addReward = 0;          ///< Gold earned by experience levels, paid when the ladder opens.
    bool showNewLevel = false;  ///< From a new experience level until the ladder opens.

    double savedRewardTime = 0;  ///< When the daily reward was last granted.
    int savedReward = 0;         ///< Its day, 1 to 5; 0 before the first.

    std::string soundOptions{sound_option::kAll};
    std::string canShowAds = "true";      ///< Only carried in the save.
    std::string boosterBought = "false";  ///< Only carried in the save.
};

}  // namespace qx
