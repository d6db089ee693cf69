/*
 * Checks the catalogue of levels as plain data, without playing any of them. The fixture builds a
 * new LevelsSetup for each test, and the tests walk its list of levels. They compare ids with the
 * known constants through the small helpers at the top, and hold spawn windows and starting cells
 * against the level's own counts and sizes. Most checks are expectations under a trace or message
 * naming the level, so one run can report several bad records.
 */
#include "leveldata/levels_setup.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace qx {
namespace {

template <class Range>
bool contains(const Range& range, std::string_view id) {
    return std::find(range.begin(), range.end(), id) != range.end();
}

bool isBlockColor(std::string_view id) {
    return contains(color_id::kPlain, id) || id == color_id::kBlack || id == color_id::kAll;
}

bool isBlockRequest(std::string_view id) {
    // What follows a prefix is looked up in kPlain alone, without the kBlack and kAll that
    // isBlockColor() also accepts.
    for (const std::string_view prefix : {block_request::kStrongPrefix, block_request::kTowerPrefix})
        if (id.starts_with(prefix)) return contains(color_id::kPlain, id.substr(prefix.size()));
    return isBlockColor(id) || id == block_request::kStrong || id == block_request::kTower;
}

class CatalogueTest : public testing::Test {
protected:
    const LevelsSetup catalogue;
};

TEST_F(CatalogueTest, FindsEveryRecordByItsExactIdOnly) {
    ASSERT_EQ(catalogue.levelsList.size(), 207u);
    // Addresses are compared, so two records sharing an id would fail: the lookup can return just
    // one of them for it.
    for (const LevelSetupObject& level : catalogue.levelsList)
        EXPECT_EQ(catalogue.GetLevelSetupObjectById(level.levelSetupId), &level) << level.levelSetupId;
    for (const char* unknown : {"", "G1", "g", "g51", "bowling1"})
        EXPECT_EQ(catalogue.GetLevelSetupObjectById(unknown), nullptr) << unknown;
}

TEST_F(CatalogueTest, EveryIdResolves) {
    for (const LevelSetupObject& level : catalogue.levelsList) {
        SCOPED_TRACE(level.levelSetupId);
        for (const std::string& color : level._blocks.value_or(std::vector<std::string>())) {
            const bool known = level.type == level_type::kBowling ? contains(ball_id::kEvery, color)
                                                                  : isBlockColor(color) || color == color_id::kGray;
            EXPECT_TRUE(known) << color;
        }
        for (const startBlocksOptions& start : level.startWithBlocks)
            EXPECT_TRUE(isBlockRequest(start.block)) << start.block;

        // The list is optional. Ending the test here keeps front() and the dereference below from
        // touching a missing or empty one.
        ASSERT_TRUE(level._enemies && !level._enemies->empty());
        if (level.type == level_type::kBoss) {
            EXPECT_EQ(level.enemiesCount, 1);
            EXPECT_EQ(level._enemies->front().id, mob_id::kBoss);
            EXPECT_TRUE(contains(mob_id::kBasic, level._enemies->front().bossDeathMobs));
        } else {
            for (const EnemyToSpawn& entry : *level._enemies)
                EXPECT_TRUE(contains(mob_id::kBasic, entry.id)) << entry.id;
        }
    }
}

// A spawn with no open line or no entry to draw from would stall the level for good.
TEST_F(CatalogueTest, EverySpawnHasALineAndAWindow) {
    for (const LevelSetupObject& level : catalogue.levelsList) {
        if (level.type == level_type::kBoss) continue;
        SCOPED_TRACE(level.levelSetupId);
        EXPECT_TRUE(std::any_of(level.lines.begin(), level.lines.end(), [](lineOptions line) { return line.opened; }));
        const auto& entries = level._enemies.value();
        for (int spawn = 0; spawn < level.enemiesCount; ++spawn) {
            // Both ends are included. With enemiesCount 6 and windows 0 to 2 and 4 to 9, spawn 3
            // would have no entry and fail.
            const auto isDue = [=](const EnemyToSpawn& e) { return e.startingFromTurn <= spawn && spawn <= e.toTurn; };
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), isDue)) << "spawn " << spawn;
        }
    }
}

TEST_F(CatalogueTest, BlocksAndTilesHaveACellOfTheirOwnAboveTheQueue) {
    for (const LevelSetupObject& level : catalogue.levelsList) {
        // Shared by the blocks and tiles of one level, so a tile on a block's cell fails just as
        // two blocks on one cell do.
        std::set<std::pair<int, int>> taken;
        const auto claim = [&](int x, int y) {
            SCOPED_TRACE(testing::Message() << level.levelSetupId << " (" << x << ", " << y << ")");
            EXPECT_TRUE(x >= 0 && x < static_cast<int>(level.lines.size()));
            // The first and last rows are out: with fieldNoLenY at 8, y may be 1 to 6.
            EXPECT_TRUE(y > 0 && y < level.fieldNoLenY - 1);
            EXPECT_TRUE(taken.emplace(x, y).second);
        };
        for (const startBlocksOptions& start : level.startWithBlocks) claim(start.x, start.y);
        for (const jumpBlocksOptions& tile : level.jumpBlocks) claim(tile.x, tile.y);
    }
}

}  // namespace
}  // namespace qx
