#include <algorithm>

#include <gtest/gtest.h>

#include "audio/sound_ids.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

bool keptAsDrawn(std::string_view id) {
    // These figures line up as the first move-up closes their gaps, and are kept as they were drawn; boss13 is boss37
    // with two blocks lower, and both go. The chessboards of st23 and st73 line up whenever a mob holds one of their
    // columns back, and st85 when one holds its middle.
    static constexpr std::string_view kept[] = {"g3",    "g6",     "st23",   "st73",   "st85",
                                                "boss1", "boss13", "boss24", "boss25", "boss37"};
    return std::find(std::begin(kept), std::end(kept), id) != std::end(kept);
}

// A start layout that merges by itself hands out towers, stars and experience before the first drop. Only g47 opens
// with a merge, its grey row turning into stars, and that is how it is meant to be. The first move-up comes on the
// seventh turn, about 12 s in, and slides every stack with a gap above it towards its stop row: few players have
// dropped a block that would stop it. Strong blocks, towers and colours that a level does not offer take a random
// colour, and some lines open after the first spawns, so the layouts are played on several seeds.
TEST(StartLayouts, NoneMergesBeforeTheFirstDrop) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        LevelFixture game({.seed = seed});
        std::vector<std::string> ids;
        for (const LevelStat& entry : progress().levelsArraySave) ids.push_back(entry.levelSetupId);
        for (const std::string& id : ids) {
            const LevelSetupObject* record = progress().levelsSetup.GetLevelSetupObjectById(id);
            ASSERT_NE(record, nullptr) << id;
            if (record->startWithBlocks.empty()) continue;
            SCOPED_TRACE(id + " on seed " + std::to_string(seed));
            game.sounds.clear();
            Level& level = game.startEntry(id);
            const std::size_t laid = record->startWithBlocks.size();
            const auto merges = [&] { return game.timesHeard(sound_id::kMatch3); };
            EXPECT_TRUE(game.waitUntil([&] { return level.blocks().blocksArray.size() >= laid || merges() > 0; }));
            // The last block's merge check waits a moment.
            game.wait(1);
            EXPECT_EQ(merges() > 0, id == "g47") << "on placement";
            if (id == "g47" || keptAsDrawn(id)) continue;
            game.waitUntil([&] { return level.clock.turn >= 8 || level.gameEnded || merges() > 0; }, 60);
            game.wait(1);
            EXPECT_EQ(merges(), 0) << "at the first move-up, turn " << level.clock.turn;
        }
    }
}

}  // namespace
}  // namespace qx
