/*
 * Checks what planLevel makes of a record, the templates and a bonus: lines, colours, the pool of
 * blocks, the star task and the starting blocks. Tests change the fixture's record and then ask
 * for a plan, which is made anew at each call. The tower bonus is also tried in a running level,
 * to see that what is put there keeps its type.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "play/level_fixture.hpp"
#include "play/level_templates.hpp"

namespace qx {
namespace {

class LevelPlanTest : public testing::Test {
protected:
    LevelPlan plan(std::string_view bonus = bonus_id::kNone) { return planLevel(&record, templates, bonus, random); }

    LevelFixture game;
    // Must stay below `game`: members are initialised in the order of declaration, and this starts
    // a level in it to get at the templates.
    const LevelTemplates& templates = game.start(LevelFixture::plainRecord()).templates();
    LevelSetupObject record = LevelFixture::plainRecord();
    Random random{3};
};

TEST_F(LevelPlanTest, ReadsTheRecord) {
    record.lines = {{true, 0}, {true, -1}, {false, 5}};
    record._blocks = {{"blue", "gray", "red", "all"}};
    const LevelPlan normal = plan();
    // A stop row of 0 is replaced by 3, while -1 is kept.
    EXPECT_EQ(normal.lines[0].stopAt, 3);
    EXPECT_EQ(normal.lines[1].stopAt, -1);
    EXPECT_EQ(normal._colors, (std::vector<std::string>{"blue", "red"}));
    // Integer division: 3 + 1 - 1 = 3. The 24 is the mob count of the plain record.
    EXPECT_EQ(normal.starsCollectTask, 24 / 8 + 1 - 3 / 3);

    record.type = level_type::kBoss;
    record.jumpBlocks = {{.x = 1, .y = 4}};
    EXPECT_TRUE(plan().jumpBlocks.empty());
    EXPECT_EQ(plan().starsCollectTask, LevelPlan::kNoStarTask);
}

TEST_F(LevelPlanTest, TheTowerBonusAddsEveryTowerButTheSuperTowerToATripledPool) {
    const LevelPlan boosted = plan(bonus_id::kT1Towers);
    const auto& pool = boosted.avaliableBlocks;
    // The record asks for red, blue and all, and three of each make nine.
    EXPECT_EQ(std::count_if(pool.begin(), pool.end(), [](const auto& block) { return block.type == "normal"; }), 9);
    EXPECT_EQ(pool.size(), 9 + templates.avaliableBlocks_tower.size() - 1);
    EXPECT_EQ(findByColor(pool, "superTower"), nullptr);
    EXPECT_EQ(boosted.starsCollectTask, plan().starsCollectTask);

    game.startQuiet(record, bonus_id::kT1Towers);
    EXPECT_EQ(game.put(4, 0, "black").type, "normal") << "a wall does not become the pool's black tower";
    game.put(4, 1, "black");
    game.put(4, 2, "black");
    game.wait(1);
    EXPECT_EQ(game.level().blocks().blocksArray.size(), 3u) << "nor do walls merge into one";
}

TEST_F(LevelPlanTest, NoBonusBringsTowersToAnAlley) {
    record.type = level_type::kBowling;
    EXPECT_EQ(plan(bonus_id::kT1Towers)._colors, plan()._colors);
}

TEST_F(LevelPlanTest, BonusStartBlocksTakeOnlyFreeCellsOfRowsTwoToFour) {
    for (int x = 0; x < 5; ++x) {
        record.startWithBlocks.push_back({x, 2, "red"});
        // Row 2 is now full of blocks and row 4 of jump tiles, which leaves the five cells of row
        // 3.
        record.jumpBlocks.push_back({.x = x, .y = 4});
    }
    const struct {
        std::string_view bonus;
        std::vector<std::string> added;
    } cases[]{
        {bonus_id::kT3Towers3, {"tower1", "strong", "strong"}},
        {bonus_id::kT3Towers2, {"tower1"}},
        {bonus_id::kT3Towers1, {"strong", "strong"}},
    };
    for (int round = 0; round < 20; ++round) {
        for (const auto& c : cases) {
            const auto blocks = plan(c.bonus).startWithBlocks;
            std::vector<std::string> added;
            std::array<int, 5> used{};
            // The record's own five blocks come first in the plan, so the added ones start at the
            // sixth.
            for (auto block = blocks.begin() + 5; block != blocks.end(); ++block) {
                added.push_back(block->block);
                EXPECT_EQ(block->y, 3);
                // Fails if two added blocks share a column, and `at` throws for a column outside 0
                // to 4.
                EXPECT_EQ(++used.at(block->x), 1);
            }
            EXPECT_EQ(added, c.added);
        }
    }

    // Only column 0 of row 3 is left free, so a bonus of three blocks can place just one: 9 + 1 =
    // 10.
    for (int x = 1; x < 5; ++x) record.startWithBlocks.push_back({x, 3, "red"});
    EXPECT_EQ(plan(bonus_id::kT3Towers3).startWithBlocks.size(), record.startWithBlocks.size() + 1);
}

}  // namespace
}  // namespace qx
