#include <climits>

#include <gtest/gtest.h>

#include "core/game_manager.hpp"
#include "core/save/save_system_data.hpp"
#include "drive/driver.hpp"
#include "platform/storage/memory_storage.hpp"

namespace qx {
namespace {

/// Well formed, with `number` in every counter, and ids that are unknown or do not go together.
std::string absurdSave(int number) {
    const std::string_view setups[] = {"nowhere", "boss7", "bowling02", "g5", "green1", "test1", "tutorial2"};
    const std::string_view types[] = {"chess", level_type::kNormal, level_type::kBoss, level_type::kBowling};
    const std::string_view bonuses[] = {"t9_magic", bonus_id::kT1Towers, bonus_id::kT3MoreColor};

    Progress progress;
    Random random(1);
    for (LevelStat& entry : progress.levelsArraySave) {
        entry.levelSetupId = random.pick(setups);
        entry.type = random.pick(types);
        entry.bonus = random.pick(bonuses);
        entry.locked = random.value() < 0.2F;
        entry.completed = random.value() < 0.8F;
        entry.stars = entry.openAfter = entry.freeSpins = entry.spinsNumber = number;
        entry.slotPositions.assign(random.integer(0, 4), number);
    }
    progress.itemsSave = {{"wand", 3}, {std::string(booster_id::kKillAll), number, number}};
    progress.life = progress.lifeTimer = progress.gold = progress.exp = progress.expPicture = number;
    progress.addReward = progress.savedReward = number;
    progress.savedTime = progress.savedRewardTime = number * 1e200;
    return SaveSystemData(progress).toBytes();
}

// Most of what this can find shows only under the sanitizers.
TEST(AbsurdSave, SurvivesRandomTapsOnEveryScreenThatTheyReach) {
    for (const int number : {INT_MIN, INT_MAX}) {
        const auto storage = std::make_shared<MemoryStorage>();
        ASSERT_TRUE(storage->write(SaveSystem::savePath, absurdSave(number)));
        Driver game({.storage = storage});
        Random random(2);
        for (int taps = 0; taps < 150; ++taps) {
            if (game.hasQuit) game.relaunch();
            game.wait(random.real(0.5F, 4));
            std::vector<std::string> buttons = game.buttons();
            // Or the map's level buttons would crowd all others out.
            std::erase_if(buttons,
                          [&](const auto& name) { return name.starts_with("TaskOnClick") && random.value() > 0.05F; });
            if (!buttons.empty()) game.tap(random.pick(buttons));

            const LevelManager& progress = *GameManager::inst->levelManager;
            ASSERT_GE(std::min({progress.life, progress.gold, progress.exp, progress.addReward}), 0);
        }
    }
}

}  // namespace
}  // namespace qx
