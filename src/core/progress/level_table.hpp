#pragma once

#include <vector>

#include "core/progress/records.hpp"

namespace qx {

inline constexpr int kLevelCount = 205;
inline constexpr int kFirstBoss = 3;
/// The first boss is the only one that cannot be passed by: this entry opens nothing but it, and it opens the way on.
inline constexpr int kFirstBossOpensAfter = 4;
inline constexpr int kFirstLevelOfSecondMap = 121;

/// The level table of a new game: only the first entry is open.
std::vector<LevelStat> newLevelTable();

/// The open entry furthest along the table, which is where the map opens when no level has been played: 0 if none is.
int newestOpenEntry(const std::vector<LevelStat>& table);

/// Records a win of entry `index` with its best stars and opens what it leads to: the next entry that is not a boss,
/// and the boss that branches off it. Returns the changes for the map, the entry played first.
std::vector<WhatToUnlock> recordWin(std::vector<LevelStat>& table, int index, int stars);

}  // namespace qx
