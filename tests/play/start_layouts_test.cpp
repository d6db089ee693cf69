#include <gtest/gtest.h>

#include "play/level_fixture.hpp"

namespace qx {
namespace {

// A start layout that merges by itself hands out towers, stars and experience before the first drop. Only g47 opens
// with a merge, its grey row turning into stars, and that is how it is meant to be.
TEST(StartLayouts, NoneMergesByItselfButG47) {
    LevelFixture game;
    std::vector<std::string> ids;
    for (const LevelStat& entry : progress().levelsArraySave) ids.push_back(entry.levelSetupId);
    for (const std::string& id : ids) {
        const LevelSetupObject* record = progress().levelsSetup.GetLevelSetupObjectById(id);
        ASSERT_NE(record, nullptr) << id;
        if (record->startWithBlocks.empty()) continue;
        SCOPED_TRACE(id);
        Level& level = game.startEntry(id);
        const std::size_t laid = record->startWithBlocks.size();
        const auto merged = [&] { return game.screens.exp > 0 || level.blocks().blocksArray.size() < laid; };
        EXPECT_TRUE(game.waitUntil([&] { return level.blocks().blocksArray.size() >= laid || game.screens.exp > 0; }));
        // The last block's merge check waits a moment.
        game.wait(1);
        EXPECT_EQ(merged(), id == "g47");
    }
}

}  // namespace
}  // namespace qx
