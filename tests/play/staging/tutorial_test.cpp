/*
 * Plays the tutorial levels as a beginner would, and checks after each step what the lesson shows
 * and allows. A test drops blocks from numbered slots, waits for the panel that pauses the game,
 * closes it and goes on. In between it reads the tutorial's phase, the open lines and the slots
 * that can be touched. Some tests dawdle on purpose, since a lesson must wait for the player
 * without letting mobs pile up.
 */
#include <gtest/gtest.h>

#include "drive/level_hand.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

class TutorialTest : public testing::Test {
protected:
    int phase() const { return game.level().tutorial().tutorialPhase; }
    const Block* blockIn(int slot) const { return game.level().queue().blockIn(slot); }

    void awaitAndClose(int panel) {
        // A failed assertion leaves only this helper and not the test that called it, so the panel
        // number in the message tells which wait ran out.
        ASSERT_TRUE(game.waitUntil([&] { return game.level().gamePaused; }, 60)) << "panel " << panel;
        EXPECT_EQ(game.screens.panels.back(), panel);
        game.screens.HideTutorialIngame();
    }

    void drop(int slot, int column) {
        // A slot stays empty for a while after its block is dropped, so the next block has to be
        // awaited before it can be used.
        ASSERT_TRUE(game.waitUntil([&] { return blockIn(slot) != nullptr; }));
        EXPECT_TRUE(dropBlock(game, slot, column));
    }

    /// Each open line's stop row, or '-'.
    std::string lines() const {
        std::string text;
        for (const lineOptions& line : game.level().field().lines)
            text += line.opened ? std::to_string(line.stopAt) : "-";
        return text;
    }

    std::vector<int> touchableSlots() const {
        std::vector<int> slots;
        // An empty slot gives null and is passed over, just like a block that may not be touched
        // yet.
        for (int slot = 1; slot <= 4; ++slot)
            if (blockIn(slot) && blockIn(slot)->touchable) slots.push_back(slot);
        return slots;
    }

    LevelFixture game;
};

TEST_F(TutorialTest, TheFirstLevelTeachesDroppingAndStopsAMob) {
    Level& level = game.startEntry("tutorial1");
    // Twenty idle seconds show that the level's clock stands still until the first drop.
    game.wait(20);
    EXPECT_EQ(level.clock.tik, 0);
    EXPECT_EQ(game.screens.panels, std::vector{0});

    drop(3, 2);
    // The slots stay locked until panel 1 is closed, so a hasty second drop cannot run ahead of
    // the lesson.
    EXPECT_TRUE(touchableSlots().empty());
    awaitAndClose(1);
    drop(2, 2);
    EXPECT_EQ(phase(), 3);
    drop(4, 2);
    awaitAndClose(12);
    EXPECT_EQ(level.stars().stars, 3);
    // The three blocks dropped into column 2 have merged into one.
    ASSERT_EQ(level.blocks().blocksArray.size(), 1u);
    EXPECT_EQ(level.blocks().blocksArray.front()->maxLife(), 9999);
    // This search also finds blocks waiting in the queue, so a count of one, the merged block,
    // leaves none there.
    EXPECT_EQ(level.object().findAll<Block>().size(), 1u) << "the queue is empty";

    awaitAndClose(10);
    EXPECT_EQ(phase(), 5);
    drop(2, 2);
    awaitAndClose(4);
    EXPECT_EQ(lines().substr(0, 2) + lines().substr(3), "-55-");
    drop(3, 1);
    drop(4, 3);
    game.wait(1);
    // The drops into columns 1 and 3 complete a row with the block in column 2, and the merged
    // tower stands in that middle cell.
    const Block* tower = level.blocks().at(5, 2);
    EXPECT_TRUE(tower && tower->type == block_kind::kTower) << "the row of three of panel 4";
    drop(2, 1);
    EXPECT_EQ(phase(), 9);
    EXPECT_EQ(lines().substr(0, 2) + lines().substr(3), "4554");
}

TEST_F(TutorialTest, TheFirstLevelWaitsForASlowBeginner) {
    Level& level = game.startEntry("tutorial1");
    drop(3, 2);
    awaitAndClose(1);
    drop(2, 2);
    // With the third block held back for a minute the clock runs on, yet no spawn tick may be
    // counted.
    game.wait(60);
    EXPECT_GT(level.clock.tik, 50) << "the clock runs";
    EXPECT_EQ(level.spawner().globalTurn, 0);
    EXPECT_EQ(level.blocks().blocksArray.size(), 2u);

    drop(4, 2);
    ASSERT_TRUE(game.waitUntil([&] { return level.gamePaused; }));
    EXPECT_EQ(game.screens.panels.back(), 12);
    EXPECT_EQ(level.spawner().globalTurn, 0) << "no mob comes before the praise";
    ASSERT_EQ(level.blocks().blocksArray.size(), 1u);
    EXPECT_EQ(level.blocks().blocksArray.front()->type, "strong");
    // The pause behind the panel is drawn out as well, so that any time it let through would show
    // in the spawns after it.
    game.wait(30);
    game.screens.HideTutorialIngame();

    // The hold kept the tick due, so the hurried mob comes at once, and the next only after its interval.
    game.step();
    EXPECT_EQ(level.spawner().globalTurn, 1);
    EXPECT_GT(level.spawner().nextSpawnTime, level.clock.tik) << "the mobs that the hold kept back do not rush in";
    awaitAndClose(10);
    EXPECT_EQ(game.screens.panels, (std::vector{0, 1, 12, 10}));
    EXPECT_EQ(level.blocks().blocksArray.size(), 1u);
}

TEST_F(TutorialTest, TheSquashWaitsForASlowBeginner) {
    // The strong block is made late, and the beginner takes their time over the squash.
    Level& level = game.startEntry("tutorial1");
    drop(3, 2);
    awaitAndClose(1);
    drop(2, 2);
    game.wait(10);
    drop(4, 2);
    awaitAndClose(12);
    awaitAndClose(10);
    // Time enough for the mob to push the block off row 5, if the lesson did not hold it there.
    game.wait(6);
    const Block* strong = level.blocks().at(5, 2);
    ASSERT_TRUE(strong && strong->type == block_kind::kStrong) << "still where the mob met it";
    drop(2, 2);
    game.wait(1);
    EXPECT_EQ(level.mobs().enemiesKilled, 1);
    // The pointer is compared, so it must be the very same block, now one row further up, and not
    // a new one of its kind.
    EXPECT_EQ(level.blocks().at(4, 2), strong);
    EXPECT_EQ(level.clock.turn, 0) << "no turn is counted while the lesson teaches";
}

TEST_F(TutorialTest, TheSecondLevelUsesOneSlotAndOneLineAtATime) {
    Level& level = game.startEntry("tutorial2");
    awaitAndClose(6);
    // Slots 2 to 4 take the plan's first three colours in order, hence the offset of two. Slot 1
    // is left out.
    for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(blockIn(slot)->color, level.plan()._colors[slot - 2]);
    EXPECT_EQ(touchableSlots(), std::vector{3});
    // A drop into a closed line is refused and must not move the lesson on.
    EXPECT_FALSE(dropBlock(game, 3, 0));
    EXPECT_EQ(phase(), 20);

    drop(3, 2);
    awaitAndClose(7);
    EXPECT_EQ(lines(), "-3---");
    EXPECT_EQ(touchableSlots(), std::vector{2});
    drop(2, 1);
    awaitAndClose(8);
    EXPECT_EQ(lines(), "---3-");
    EXPECT_EQ(touchableSlots(), std::vector{4});
    EXPECT_EQ(level.clock.tik, 0);

    drop(4, 3);
    // The last guided drop opens all five lines at once, each with its own stop row.
    EXPECT_EQ(lines(), "43633");
    game.wait(0.6);
    // Slot 4 has just been emptied and lags behind the other two, so it joins them only in the
    // later check.
    EXPECT_EQ(touchableSlots(), (std::vector{2, 3}));
    game.wait(4);
    EXPECT_EQ(touchableSlots(), (std::vector{2, 3, 4}));
    EXPECT_EQ(phase(), 23);
}

TEST_F(TutorialTest, FourLevelsOpenWithOnePanel) {
    const struct {
        const char* id;
        int panel;
        int phase;
    } cases[]{{"g1", 2, 51}, {"g11", 5, 101}, {"g2", 13, 131}, {"bowling01", 9, 61}};
    // With a booster in stock a hint about it could come up, which gives the count of panels below
    // something to catch.
    progress().grant(booster_id::kLine, 1);
    for (const auto& c : cases) {
        game.startEntry(c.id);
        awaitAndClose(c.panel);
        game.wait(3);
        EXPECT_EQ(phase(), c.phase);
        EXPECT_EQ(game.screens.panels.size(), 1u) << "no booster hint in " << c.id;
    }
}

TEST_F(TutorialTest, TheWildLevelDealsThreeWildsAndBowlingStartsPlain) {
    // With no line open the search finds nothing and this gives -1, which is no column.
    const auto openLine = [&] { return static_cast<int>(lines().find_first_not_of('-')); };
    game.startEntry("g2");
    awaitAndClose(13);
    for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(blockIn(slot)->color, "all");
    drop(2, openLine());
    EXPECT_EQ(phase(), 132);

    const Level& bowling = game.startEntry("bowling01");
    awaitAndClose(9);
    for (int launch = 0; launch < 7; ++launch) {
        // Seven launches go round the slots as 2, 3, 4, 2, 3, 4, 2, so each one is also seen to be
        // refilled.
        const int slot = 2 + launch % 3;
        ASSERT_TRUE(game.waitUntil([&] { return blockIn(slot) != nullptr; }));
        EXPECT_EQ(blockIn(slot)->color, bowling.plan()._colors.front());
        drop(slot, 2);
    }
    EXPECT_EQ(phase(), 66);
}

}  // namespace
}  // namespace qx
