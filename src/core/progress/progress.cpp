/*
 * Sets up the progress of a new game and holds the rules for its inventory, experience and level
 * counts. Lookups by id share one linear search, and grant() is the way in for boosters, adding an
 * entry where none exists. Nothing here saves.
 */
#include "core/progress/progress.hpp"

#include <algorithm>

#include "core/progress/experience.hpp"
#include "core/progress/level_table.hpp"

namespace qx {
namespace {

std::vector<InAppItemsInfo> priceList() {
    const auto price = [](std::string_view id, int cost, int add) {
        return InAppItemsInfo{.id = std::string(id), .cost = cost, .add = add};
    };
    // clang-format off
    return {
        price(price_id::kSpinCost,      40, 0),
        price(price_id::kLifeRestore,  350, 0),
        price(booster_id::kLine,       270, 1),
        price(booster_id::kStrongLine, 280, 1),
        price(booster_id::kSuperColor, 275, 1),
        price(booster_id::kSuperTower, 300, 1),
        price(booster_id::kKillAll,    320, 1),
    };
    // clang-format on
}

// The pointer leads into the container and is const if the container is; growing the container may
// leave it dangling.
auto* findById(auto& entries, std::string_view id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

Progress::Progress() : levelsArraySave(newLevelTable()), itemsInfo(priceList()) {
    // Granting 0 still creates the entry, so a new game lists every booster.
    for (const std::string_view id : booster_id::kEvery) grant(id, 0);
}

const InAppItemsInfo* Progress::GetItemInfoById(std::string_view id) const {
    return findById(itemsInfo, id);
}

InAppItems* Progress::GetInAppItemById(std::string_view id) {
    return findById(itemsSave, id);
}

int Progress::owned(std::string_view boosterId) const {
    const InAppItems* item = findById(itemsSave, boosterId);
    return item ? item->num : 0;
}

void Progress::grant(std::string_view boosterId, int count) {
    if (InAppItems* item = GetInAppItemById(boosterId))
        item->num += count;
    else
        itemsSave.push_back({.id = std::string(boosterId), .num = count});
}

void Progress::addExperience(int amount) {
    const int before = experienceLevel(exp);
    exp += amount;
    // One gain may pass several levels, and each is checked for gold. From 40 to 160 experience,
    // levels 2 and 3 are reached; only 3 pays, adding 250 to addReward.
    for (int level = before + 1; level <= experienceLevel(exp); ++level) {
        showNewLevel = true;
        if (paysGold(level)) addReward += rewardGold(level);
    }
}

int Progress::completedLevels() const {
    return static_cast<int>(std::count_if(levelsArraySave.begin(), levelsArraySave.end(),
                                          [](const LevelStat& entry) { return entry.completed; }));
}

int Progress::returnLevelOrderNumber(int idNo) const {
    if (idNo < 0 || idNo >= std::ssize(levelsArraySave)) return 0;
    const auto first = levelsArraySave.begin();
    // The entry itself is included: index 4 gives 4, as boss1 at 3 is left out. A boss gets the
    // number of the level before it.
    return static_cast<int>(std::count_if(first, first + idNo + 1, [](const auto& entry) { return !entry.isBoss(); }));
}

}  // namespace qx
