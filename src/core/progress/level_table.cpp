/*
 * Builds the level table of a new game and opens further entries as wins are recorded. An entry's
 * index is its place in the map order, and its template, type and opening rule all follow from
 * that place or from its setup id. recordWin updates the entry won, then opens followers in two
 * ways: the walk along the table skips bosses, and a boss opens when the entry named by its
 * openAfter is won.
 */
#include "core/progress/level_table.hpp"

#include <algorithm>
#include <array>

namespace qx {
namespace {

// clang-format off
constexpr std::array<std::string_view, kLevelCount> kMapOrder{
    "tutorial1", "tutorial2", "g1", "boss1", "g2", "g3", "bowling01", "g4", "boss2", "g5",  // 0
    "g6", "g7", "g8", "g9", "boss3", "bowling02", "g10", "g11", "g12", "g13",  // 10
    "boss4", "g14", "bowling03", "g15", "g16", "boss5", "g17", "g18", "g19", "g20",  // 20
    "boss6", "bowling04", "g21", "g22", "g23", "boss7", "g24", "g25", "bowling05", "g26",  // 30
    "boss8", "g27", "g28", "g29", "g30", "boss9", "g31", "bowling06", "g32", "g33",  // 40
    "boss10", "g34", "g35", "g36", "boss11", "g37", "bowling07", "g38", "g39", "boss12",  // 50
    "g40", "g41", "g42", "g43", "boss13", "bowling08", "g44", "g45", "g46", "boss14",  // 60
    "g47", "g48", "bowling09", "g49", "boss15", "g50", "st1", "st2", "bowling10", "st3",  // 70
    "boss16", "st4", "st5", "st6", "st7", "boss17", "bowling11", "st8", "st9", "st10",  // 80
    "boss18", "st11", "st12", "bowling12", "st13", "boss19", "st14", "st15", "st16", "st17",  // 90
    "boss20", "st18", "bowling13", "st19", "st20", "st21", "boss21", "st22", "st23", "st24",  // 100
    "bowling14", "boss22", "st25", "st26", "st27", "boss23", "st28", "st29", "bowling15", "st30",  // 110
    "boss24", "st31", "st32", "boss25", "bowling16", "st33", "st34", "st35", "boss26", "st36",  // 120
    "st37", "bowling17", "st38", "st39", "boss27", "st40", "st41", "st42", "st43", "bowling18",  // 130
    "st44", "boss28", "st45", "st46", "st47", "boss29", "st48", "bowling19", "st49", "st50",  // 140
    "boss30", "st51", "st52", "st53", "bowling20", "st54", "boss31", "st55", "st56", "st57",  // 150
    "boss32", "bowling21", "st58", "st59", "st60", "boss33", "st61", "st62", "bowling22", "st63",  // 160
    "st64", "st65", "st66", "boss34", "st67", "bowling23", "st68", "boss35", "st69", "st70",  // 170
    "st71", "st72", "boss36", "bowling24", "st73", "st74", "st75", "st76", "st77", "boss37",  // 180
    "bowling25", "st78", "st79", "st80", "boss38", "st81", "st82", "bowling26", "boss39", "st83",  // 190
    "st84", "st85", "st86", "boss40", "st87",  // 200
};
// clang-format on

constexpr int kFirstFrostIndex = 61;
constexpr int kFirstEmberIndex = kFirstLevelOfSecondMap;

// The index of g3, which stays locked after g2 is won and opens with boss1.
constexpr int kIndexAfterFirstBoss = 5;

// Indices 0 to 60 are green, 61 to 120 blue, and those from 121 on red.
std::string_view templateOf(int index) {
    if (index < kFirstFrostIndex) return level_template_id::kGreen;
    return index < kFirstEmberIndex ? level_template_id::kBlue : level_template_id::kRed;
}

// The type id doubles as the prefix of the setup id; without either prefix, as in g7, the level is
// normal.
std::string_view typeOf(std::string_view setupId) {
    for (const std::string_view type : {level_type::kBoss, level_type::kBowling})
        if (setupId.starts_with(type)) return type;
    return level_type::kNormal;
}

void unlock(std::vector<LevelStat>& table, int index, std::vector<WhatToUnlock>& changes) {
    // An entry that is already open adds no change, so replaying a level does not report its
    // followers again.
    if (!table[index].locked) return;
    table[index].locked = false;
    changes.push_back({.no = index, .wasLocked = true});
}

// Starts at levelNo itself and stops at the first entry that is not a boss, even if that one is
// already open. After a win at 7 it starts at 8, skips boss2 and opens 9. Past the end it does
// nothing.
void unlockNextLevel(std::vector<LevelStat>& table, int levelNo, std::vector<WhatToUnlock>& changes) {
    for (int index = levelNo; index < std::ssize(table); ++index)
        if (!table[index].isBoss()) return unlock(table, index, changes);
}

}  // namespace

std::vector<LevelStat> newLevelTable() {
    std::vector<LevelStat> table(kLevelCount);
    for (int index = 0; index < kLevelCount; ++index) {
        LevelStat& entry = table[index];
        entry.id = templateOf(index);
        entry.levelSetupId = kMapOrder[index];
        entry.type = typeOf(entry.levelSetupId);
        entry.locked = index > 0;
        // An ordinary boss opens after the entry just before it: boss2 at 8 after 7. boss1 at 3
        // waits for 4, the entry behind it.
        if (entry.isBoss()) entry.openAfter = entry.levelSetupId == setup_id::kBoss1 ? kFirstBossOpensAfter : index - 1;
    }
    return table;
}

int newestOpenEntry(const std::vector<LevelStat>& table) {
    const auto open = std::find_if(table.rbegin(), table.rend(), [](const LevelStat& entry) { return !entry.locked; });
    // A reverse iterator at index i is i + 1 steps from rend(), hence the subtraction.
    return open == table.rend() ? 0 : static_cast<int>(table.rend() - open) - 1;
}

std::vector<WhatToUnlock> recordWin(std::vector<LevelStat>& table, int index, int stars) {
    LevelStat& played = table.at(index);
    // Built before the stars are raised below, so that wasStars keeps the old best.
    std::vector<WhatToUnlock> changes{{.no = index, .stars = true, .wasStars = played.stars, .type = played.type}};
    played.completed = true;
    played.stars = std::max(played.stars, stars);

    // Winning g2 at 4 opens only boss1, through the loop below. Winning boss1 at 3 then finds 4
    // already open, so it needs the second call to open g3 at 5.
    if (played.levelSetupId != setup_id::kG2) unlockNextLevel(table, index + 1, changes);
    if (played.levelSetupId == setup_id::kBoss1) unlockNextLevel(table, kIndexAfterFirstBoss, changes);
    for (int boss = 0; boss < std::ssize(table); ++boss)
        if (table[boss].isBoss() && table[boss].openAfter == index) unlock(table, boss, changes);
    return changes;
}

}  // namespace qx
