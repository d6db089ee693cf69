/*
 * Makes the bytes of a first save by filling a fresh Progress at random and passing it through
 * SaveSystemData. lateSave() plays by the rules and records wins level by level, while
 * absurdSave() writes the fields directly, so that they need not agree with each other.
 */
#include "monkey/saves.hpp"

#include "core/progress/level_table.hpp"
#include "core/progress/progress.hpp"
#include "core/save/save_system_data.hpp"
#include "platform/base/random.hpp"

namespace qx {

std::string lateSave(Random& random) {
    // The first levels are few, but hold all the tutorials.
    const int reached = random.integer(1, random.value() < 0.3f ? 20 : kLevelCount);
    Progress progress;
    for (int index = 0; index < reached; ++index) {
        // Only a boss can be left out, so some saves have later levels won behind an unbeaten
        // boss.
        const bool skipped = progress.levelsArraySave[index].isBoss() && random.value() < 0.5f;
        if (!skipped) recordWin(progress.levelsArraySave, index, random.integer(0, kMostStars));
    }
    for (InAppItems& item : progress.itemsSave) item = {item.id, random.integer(0, 3), random.integer(0, 3)};
    // Zero is possible, and then no level can be entered until a life has come back.
    progress.life = random.integer(0, progress.maxLife);
    progress.gold = random.integer(0, random.value() < 0.5f ? 400 : 20'000);
    // Experience is bounded by the way come: 10 levels allow up to 3000.
    progress.exp = random.integer(0, 300 * reached);
    progress.savedReward = random.integer(0, kRewardDays);
    return SaveSystemData(progress).toBytes();
}

std::string absurdSave(Random& random, int number) {
    const std::string_view setups[] = {"nowhere", "boss7", "bowling02", "g5", "green1", "test1", "tutorial2"};
    const std::string_view types[] = {"chess", level_type::kNormal, level_type::kBoss, level_type::kBowling};
    const std::string_view bonuses[] = {"t9_magic", bonus_id::kT1Towers, bonus_id::kT3MoreColor};
    const bool allLocked = random.value() < 0.2f;

    Progress progress;
    for (LevelStat& entry : progress.levelsArraySave) {
        entry.levelSetupId = random.pick(setups);
        entry.type = random.pick(types);
        entry.bonus = random.pick(bonuses);
        // Either the whole map is locked, in one save of five, or each level is by its own draw.
        entry.locked = allLocked || random.value() < 0.2f;
        entry.completed = random.value() < 0.8f;
        entry.stars = entry.openAfter = entry.freeSpins = entry.spinsNumber = number;
        entry.slotPositions.assign(random.integer(0, 4), number);
    }
    // Replaces the whole list, so the save holds just these two items.
    progress.itemsSave = {{"wand", 3}, {std::string(booster_id::kKillAll), number, number}};
    progress.life = progress.lifeTimer = progress.gold = progress.exp = progress.expPicture = number;
    progress.addReward = progress.savedReward = number;
    // Stays a finite double but lies far outside the integer types: 7 becomes 7e200. A number of 0
    // gives 0.
    progress.savedTime = progress.savedRewardTime = progress.savedTimeUtc = number * 1e200;
    return SaveSystemData(progress).toBytes();
}

}  // namespace qx
