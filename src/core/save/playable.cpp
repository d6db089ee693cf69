/*
 * Forces the values of a restored Progress into the ranges and id lists that the game accepts.
 * makePlayable builds a fresh level table to supply replacements for bad ids and types, then
 * rebuilds the inventory, then clamps counters and times. It works in place and reports nothing,
 * so a caller cannot tell whether a value was changed.
 */
#include "core/save/playable.hpp"

#include <algorithm>
#include <array>

#include "core/progress/level_table.hpp"
#include "core/progress/progress.hpp"
#include "leveldata/levels_setup.hpp"

namespace qx {
namespace {

// Far beyond what play reaches, and far enough below the limits of an int for any sum or product the game forms.
constexpr int kMostGold = 99'999'999;
constexpr int kMostExperience = 9'999'999;
constexpr int kMostCount = 9'999;
constexpr int kMostLives = 99;
// Times are seconds counted from 1900, so this leaves room for over 3,100 years.
constexpr double kLatestTime = 1e11;

// A restored level whose type is not listed here falls back to its original type, so a new type
// has to be added here too.
constexpr std::array kLevelTypes{level_type::kNormal, level_type::kBoss, level_type::kBowling};

template <class Number>
void limit(Number& value, Number most) {
    value = std::clamp(value, Number{0}, most);
}

bool isOneOf(const auto& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void mendEntry(LevelStat& entry, const LevelStat& original, const LevelsSetup& catalogue) {
    if (!catalogue.GetLevelSetupObjectById(entry.levelSetupId)) entry.levelSetupId = original.levelSetupId;
    if (!isOneOf(kLevelTypes, entry.type)) entry.type = original.type;
    if (entry.openAfter < -1 || entry.openAfter >= kLevelCount) entry.openAfter = original.openAfter;
    if (!isOneOf(bonus_id::kEvery, entry.bonus)) entry.bonus = bonus_id::kNone;
    limit(entry.stars, kMostStars);
    limit(entry.freeSpins, kMostCount);
    limit(entry.spinsNumber, kMostCount);

    // With a bonus even an empty list grows to kReelCount, padded with zeros; without one an empty
    // list stays empty. Surplus positions are cut.
    if (entry.bonus != bonus_id::kNone || !entry.slotPositions.empty()) entry.slotPositions.resize(kReelCount);
    for (int& position : entry.slotPositions) limit(position, kMostCount);
}

/// Keeps the first entry of each real booster.
void mendInventory(Progress& progress) {
    std::vector<InAppItems> saved;
    // The swap empties itemsSave, so the lookup below sees only entries already kept, and a
    // repeated id is dropped.
    saved.swap(progress.itemsSave);
    for (InAppItems& item : saved) {
        if (!isOneOf(booster_id::kEvery, item.id) || progress.GetInAppItemById(item.id)) continue;
        limit(item.num, kMostCount);
        limit(item.tutorialShowedTimes, kMostCount);
        progress.itemsSave.push_back(std::move(item));
    }
}

}  // namespace

void makePlayable(Progress& progress, const LevelsSetup& catalogue) {
    const std::vector<LevelStat> original = newLevelTable();
    // at() throws if the table is shorter than a new one; RestoreSave overwrites entries but never
    // resizes it.
    for (std::size_t i = 0; i < original.size(); ++i) mendEntry(progress.levelsArraySave.at(i), original[i], catalogue);
    // A beaten boss cannot be played again, so there is always one level that is neither that nor locked.
    LevelStat& first = progress.levelsArraySave.front();
    first.locked = false;
    if (first.isBoss()) first.type = original.front().type;
    mendInventory(progress);

    limit(progress.life, kMostLives);
    limit(progress.lifeTimer, progress.maxLifeTimer);
    limit(progress.savedTime, kLatestTime);
    limit(progress.savedTimeUtc, kLatestTime);
    limit(progress.gold, kMostGold);
    limit(progress.addReward, kMostGold);
    limit(progress.exp, kMostExperience);
    limit(progress.expPicture, kMostCount);
    limit(progress.savedReward, kRewardDays);
    limit(progress.savedRewardTime, kLatestTime);

    // This view points into the string that the next line replaces, so both flags must be read
    // before the assignment.
    const std::string_view sound = progress.soundOptions;
    progress.soundOptions = sound_option::of(sound_option::hasEffects(sound), sound_option::hasMusic(sound));
}

}  // namespace qx
