#include <climits>

#include <gtest/gtest.h>

#include "core/game_manager.hpp"
#include "drive/driver.hpp"
#include "monkey/saves.hpp"
#include "platform/storage/memory_storage.hpp"

namespace qx {
namespace {

// Most of what this can find shows only under the sanitizers.
TEST(AbsurdSave, SurvivesRandomTapsOnEveryScreenThatTheyReach) {
    for (const int number : {INT_MIN, INT_MAX}) {
        const auto storage = std::make_shared<MemoryStorage>();
        Random random(2);
        ASSERT_TRUE(storage->write(SaveSystem::savePath, absurdSave(random, number)));
        Driver game({.storage = storage});
        for (int taps = 0; taps < 150; ++taps) {
            if (game.hasQuit) game.relaunch();
            game.wait(random.real(0.5f, 4));
            std::vector<std::string> buttons = game.buttons();
            // Or the map's level buttons would crowd all others out.
            std::erase_if(buttons,
                          [&](const auto& name) { return name.starts_with("TaskOnClick") && random.value() > 0.05f; });
            if (!buttons.empty()) game.tap(random.pick(buttons));

            const LevelManager& progress = *GameManager::inst->levelManager;
            ASSERT_GE(std::min({progress.life, progress.gold, progress.exp, progress.addReward}), 0);
        }
    }
}

}  // namespace
}  // namespace qx
