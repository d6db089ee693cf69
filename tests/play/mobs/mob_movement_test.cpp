/*
 * Checks how mobs choose their steps, first by the rules alone on a bare field and then with mobs
 * in a quiet level. There the mobs get fixed rates, so that a test can look just before and just
 * after the moment at which one must act. The grid takes on a step at once while the picture
 * follows, so a mob's cell and the distance of its picture from a cell are measured separately.
 */
#include <gmock/gmock.h>

#include "play/level_fixture.hpp"
#include "play/mobs/mob_rules.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

TEST(MobRules, TheCellBelowDecidesTheStep) {
    const std::pair<CellStat, MobStep> cases[]{{CellStat::Empty, MobStep::StepDown},
                                               {CellStat::Block, MobStep::Attack},
                                               {CellStat::Mob, MobStep::Sidestep},
                                               {CellStat::Hole, MobStep::Sidestep},
                                               {CellStat::Boss, MobStep::Wait}};
    Field field({{true, 3}}, 6);
    for (const auto& [below, step] : cases) {
        // The mob itself is never placed: it is taken to stand in row 2, and the rule looks at row
        // 3 beneath it.
        field.put(3, 0, below);
        EXPECT_EQ(nextMobStep(field, 2, 0), step);
    }
    // Row 5 is the last of six, so there is no cell below to look at.
    EXPECT_EQ(nextMobStep(field, 5, 0), MobStep::Breach);
}

TEST(MobRules, OnlyEmptyCellsOfOpenLinesAreEntered) {
    Field field({{true, 3}, {true, 3}, {true, 3}, {false, 3}}, 6);
    field.put(0, 1, CellStat::Block, 1);
    EXPECT_THAT(entryColumns(field), ElementsAre(0, 2));
    // The right side is named before the left. From column 2 the right side is the closed line,
    // and from column 0 in the top row there is only the block on the right.
    EXPECT_THAT(sideColumns(field, 1, 1), ElementsAre(2, 0));
    EXPECT_THAT(sideColumns(field, 1, 2), ElementsAre(1));
    EXPECT_THAT(sideColumns(field, 0, 0), ElementsAre());
}

class MobMovement : public testing::Test, protected LevelFixture {
protected:
    /// A mob that leaves nothing to chance: a step every 0.5 s, an attack of 1 every 0.4 s.
    Enemy& putSteadyMob(int row, int column, float life = 10, int number = 1) {
        Enemy& mob = putMob(row, column, life, number);
        mob.moveRate = 0.5f;
        mob.moveTime = 0.25f;
        mob.moveTimeRandom = 0;
        mob.attackRate = 0.4f;
        mob.attack = 1;
        mob.canMoveHalf = false;
        return mob;
    }

    // Gives row and column in that order. The mob must still be on the grid, which a bomb that has
    // struck is not.
    std::pair<int, int> cellOf(const Enemy& mob) const {
        const gameFieldItem cell = level().field().returnFieldById(mob.id).value();
        return {cell.y, cell.x};
    }
    // The row is a float so that half steps, such as 4.5, can be measured.
    float offCell(const Enemy& mob, float row, float column) const {
        return distance(mob.transform().position(), level().geometry().returnPosition(row, column));
    }
};

TEST_F(MobMovement, TheGridIsAheadOfThePictureWhichCatchesUpAlsoOverTheStopMarker) {
    startQuiet();
    const Enemy& mob = putSteadyMob(1, 2);
    for (const int row : {2, 3}) {
        // Just over the 0.5 s between steps.
        ASSERT_TRUE(waitUntil([&] { return cellOf(mob).first == row; }, 0.55));
        EXPECT_GT(offCell(mob, static_cast<float>(row), 2), 0.5f);
        // Longer than the 0.25 s of the walk but shorter than the time to the next step, so the
        // picture is at rest in its cell.
        wait(0.35);
        EXPECT_NEAR(offCell(mob, static_cast<float>(row), 2), 0, 1e-4f);
        EXPECT_EQ(gridFault(), "");
    }
}

TEST_F(MobMovement, AnAttackWaitsForTheWalkToEndButNoLongerThanAStep) {
    // A walk of 0.25 s is over before the attack falls due at 0.4 s. A walk of 2 s would hold it
    // up for longer than a step, so it comes after the 0.5 s of one step instead.
    for (const auto& [moveTime, firstAttack] : {std::pair(0.25f, 0.4), std::pair(2.f, 0.5)}) {
        startQuiet();
        const Block& block = put(5, 2, "red");
        Enemy& mob = putSteadyMob(3, 2);
        mob.moveTime = moveTime;
        ASSERT_TRUE(waitUntil([&] { return cellOf(mob).first == 4; }));
        // This wait and the next end 0.03 s before and after the first attack. The third reaches
        // past the second attack, 0.4 s later.
        wait(firstAttack - 0.03);
        EXPECT_EQ(block.life(), 10);
        wait(0.06);
        EXPECT_EQ(block.life(), 9);
        wait(0.42);
        EXPECT_EQ(block.life(), 8);
    }
}

TEST_F(MobMovement, ABlockThatIsStillSlidingInIsLeftAlone) {
    startQuiet();
    Block& block = put(5, 2, "red");
    block.finishedStartAnim = false;
    putSteadyMob(4, 2);
    wait(1);
    EXPECT_EQ(block.life(), 10);
    // The attack has long been due, so one step is enough for it to land.
    block.finishedStartAnim = true;
    step();
    EXPECT_EQ(block.life(), 9);
}

TEST_F(MobMovement, AMobTakesTheCellOfTheBlockItBreaksAndWearsItselfOutOnAStrongOne) {
    startQuiet();
    const Handle<Block> plain = put(4, 2, "red");
    const Block& strong = put(5, 2, "strong_blue");
    const Handle<Enemy> mob = putSteadyMob(3, 2);

    ASSERT_TRUE(waitUntil([&] { return !plain; }));
    EXPECT_EQ(cellOf(*mob), std::pair(4, 2));
    // Breaking the plain block costs the mob half of its 10 life. The other 5 run out on the
    // strong block, which is left with 15.
    EXPECT_EQ(mob->life(), 5);
    ASSERT_TRUE(waitUntil([&] { return !mob; }));
    EXPECT_EQ(strong.life(), 15);
    EXPECT_EQ(screens.enemiesKilled, 1);
    EXPECT_EQ(gridFault(), "");
}

TEST_F(MobMovement, ABombStrikesOnceLeavesTheGridAndLingers) {
    startQuiet();
    const Handle<Block> block = put(5, 2, "red");
    const Handle<Enemy> bomb = putSteadyMob(4, 2, 10, 5);
    // As much as the block's life, so a single strike breaks it.
    bomb->attack = 10;

    ASSERT_TRUE(waitUntil([&] { return !block; }, 0.5));
    // The bomb still exists, though its cell is already free. Its kill is counted only when it
    // goes, within the next 0.3 s.
    EXPECT_TRUE(bomb);
    EXPECT_TRUE(level().field().at(4, 2).isEmpty() && level().field().at(5, 2).isEmpty());
    EXPECT_EQ(screens.enemiesKilled, 0);
    wait(0.3);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(screens.enemiesKilled, 1);
}

TEST_F(MobMovement, ABlockedMobTriesTheSidesBeforeItsHalfStep) {
    for (const bool canMoveHalf : {true, false}) {
        SCOPED_TRACE(canMoveHalf);
        startQuiet();
        // These two stand below the cells in which the mobs under test are put, so neither can
        // step down.
        putStillMob(5, 0);
        putStillMob(5, 3);
        Enemy& free = putSteadyMob(4, 3);
        free.canMoveHalf = canMoveHalf;
        // Just short of the 0.5 s of a step, so the mob still stands in the middle of its cell.
        wait(0.45);
        EXPECT_EQ(cellOf(free), std::pair(4, 3));
        EXPECT_NEAR(offCell(free, 4, 3), 0, 1e-4f);
        ASSERT_TRUE(waitUntil([&] { return cellOf(free) != std::pair(4, 3); }, 0.1));
        // After a sidestep the count to the next action starts at a third of the rate and not at
        // 0, so about 0.33 s of the 0.5 s remain.
        EXPECT_FLOAT_EQ(free.tik, free.moveRate / 3);
        level().mobs().removeMob(&free, 0);

        Block& beside = put(4, 1, "red");
        // Shut in on all sides: the edge on the left, the block on the right and a mob below.
        Enemy& shut = putSteadyMob(4, 0);
        shut.canMoveHalf = canMoveHalf;
        wait(2);
        EXPECT_EQ(cellOf(shut), std::pair(4, 0));
        // A half step moves the picture to row 4.5, while the grid keeps the mob in row 4.
        EXPECT_NEAR(offCell(shut, canMoveHalf ? 4.5f : 4, 0), 0, 1e-4f);
        // Whether it shuffled last or not, the freed side is taken within one wait.
        level().blocks().removeBlock(&beside);
        ASSERT_TRUE(waitUntil([&] { return cellOf(shut) == std::pair(4, 1); }, 0.55));
        EXPECT_FLOAT_EQ(shut.tik, shut.moveRate / 3);
        EXPECT_EQ(gridFault(), "");
    }
}

TEST_F(MobMovement, InBowlingOnlyMobsThatAreNoBombsSwerve) {
    LevelSetupObject record = plainRecord();
    record.type = level_type::kBowling;
    for (const auto& [number, swerves] : {std::pair(1, true), std::pair(5, false)}) {
        startQuiet(record);
        bool swerved = false;
        // One swerve in twelve runs is enough for the ordinary mob, while the bomb must not swerve
        // in any of them.
        for (int run = 0; run < 12; ++run) {
            Enemy& mob = putSteadyMob(0, 2, 10, number);
            // Row 8 is reached before the last row, so the level is not lost, and the mob can be
            // removed for the next run.
            waitUntil([&] { return cellOf(mob).first == 8; });
            swerved |= cellOf(mob).second != 2;
            level().mobs().removeMob(&mob, 0);
        }
        EXPECT_EQ(swerved, swerves);
    }
}

TEST_F(MobMovement, ALifeBonusCutsOnlyMobsThatLeaveTheTopRowUnhurt) {
    for (const auto& [bonus, life] : {std::pair(bonus_id::kT2Hp03, 3.f), std::pair(bonus_id::kT2Hp06, 6.f)}) {
        startQuiet(plainRecord(), bonus);
        const Enemy& fresh = putSteadyMob(0, 0);
        Enemy& hurt = putSteadyMob(0, 2);
        // Already below its 10 life, so the bonus passes it over. The mob put into row 1 never
        // leaves the top row and keeps its life too.
        hurt.setLife(9);
        const Enemy& lower = putSteadyMob(1, 4);
        // Time for two steps, so the mobs have left the rows in which they were put.
        wait(1.2);
        EXPECT_FLOAT_EQ(fresh.life(), life);
        EXPECT_EQ(hurt.life(), 9);
        EXPECT_EQ(lower.life(), 10);
    }
}

TEST_F(MobMovement, TwoMobsOnTheLastRowLoseTheLevelOnceAndSendTheirColumnsBack) {
    LevelSetupObject bowling = plainRecord();
    bowling.type = level_type::kBowling;
    for (const LevelSetupObject& record : {plainRecord(), bowling}) {
        SCOPED_TRACE(record.type);
        startQuiet(record);
        const int toCome = level().spawner().enemiesCount;
        putStillMob(2, 0);
        const Enemy& bystander = putStillMob(2, 2);
        putSteadyMob(10, 0);
        putSteadyMob(10, 4);
        step();
        EXPECT_EQ(timesLogged("LOSE"), 1);
        EXPECT_THAT(level().mobs().mobsArray, ElementsAre(&bystander));
        // Two mobs from column 0 and one from column 4 go back to those to come. The one in column
        // 2 stays on the field, and none counts as killed.
        EXPECT_EQ(level().spawner().enemiesCount, toCome + 3);
        EXPECT_EQ(level().mobs().enemiesKilled, 0);
        EXPECT_EQ(screens.enemiesKilled, 0);
        EXPECT_EQ(gridFault(), "");
    }
}

TEST_F(MobMovement, AMobThatDiesAsARedLineSweepsItsColumnStaysKilled) {
    startQuiet();
    const int toCome = level().spawner().enemiesCount;
    put(3, 2, "strong_blue");
    Enemy& worn = putSteadyMob(2, 2, 0.5f);
    // Makes its attack due at once. With half a point of life it does not survive striking the
    // strong block.
    worn.tik = worn.attackRate;
    // It wears itself out earlier in the pass than the mob below it breaks through.
    putSteadyMob(10, 2);
    step();
    EXPECT_EQ(timesLogged("LOSE"), 1);
    EXPECT_TRUE(level().mobs().mobsArray.empty());
    // Only the mob that broke through goes back. The worn one counts as a kill and must not be
    // added here as well.
    EXPECT_EQ(level().spawner().enemiesCount, toCome + 1);
    EXPECT_EQ(level().mobs().enemiesKilled, 1);
}

}  // namespace
}  // namespace qx
