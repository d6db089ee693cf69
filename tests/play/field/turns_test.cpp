/*
 * Drives a level by its turn clock and checks what a turn does to the grid: lines move up, gaps
 * close, and jump tiles open and sink back. A helper makes one chosen turn due and blocks those
 * after it, so each test names the turns it needs. The grid changes within the step, while sprites
 * and colours follow over the next fractions of a second, so the tests check cells first and wait
 * before they look at positions or brightness.
 */
#include <gtest/gtest.h>

#include "platform/view/sprite_renderer.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/move_up.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

/// Makes that turn come in the next step, and no other after it.
void takeTurn(LevelFixture& game, int turn) {
    LevelClock& clock = game.level().clock;
    // The step raises the counter by one, so it is set one short of the wanted turn.
    clock.turn = turn - 1;
    clock.turnTime = clock.tik;
    game.step();
    // This keeps further turns away during later waits, however long they are.
    clock.turnTime = 1e9f;
}

int rowOf(const Level& level, int id) {
    // An id that is no longer in the grid makes value() throw, which fails the test at once.
    return level.field().returnFieldById(id).value().y;
}

LevelSetupObject recordWithJumpTile() {
    LevelSetupObject record = LevelFixture::plainRecord();
    // The period counts from turn 1 in fives, so the tile changes on turns 6, 11 and 16: open,
    // closed, open.
    record.jumpBlocks = {{.x = 1, .y = 5, .startPeriodicFromTurn = 1, .periodicOpen = 5}};
    return record;
}

TEST(MoveUp, ComesEverySeventhTurnInOpenLinesAndHurriesTheNextMob) {
    LevelSetupObject record = LevelFixture::plainRecord();
    record.lines[4].opened = false;
    LevelFixture game;
    Level& level = game.startQuiet(record);
    // Spawns are put far off, so the single interval taken away by the move-up can be read
    // exactly.
    level.spawner().nextSpawnTime = 1000;
    const Block& open = game.put(6, 0, "black");
    const Block& closed = game.put(6, 4, "black");

    takeTurn(game, 6);
    EXPECT_EQ(rowOf(level, open.id), 6);
    takeTurn(game, 7);
    EXPECT_EQ(rowOf(level, open.id), 5);
    EXPECT_EQ(rowOf(level, closed.id), 6);
    EXPECT_EQ(level.spawner().nextSpawnTime, 1000 - level.spawner().fixedNextSpawnTime);
    game.wait(0.35);
    EXPECT_LT(distance(open.transform().position(), level.geometry().returnPosition(5, 0)), 1e-4);
}

TEST(MoveUp, RefreshesEachLineWithTheStopRowItHasWhenTheRefreshComes) {
    // The first spawn moves every line's stop row while the move-up's refreshes are still due.
    LevelSetupObject record = LevelFixture::plainRecord();
    for (int line = 0; line < 5; ++line) record.openLinesOnTurn.push_back({.turn = 1, .line = line, .lineStopAt = 5});
    LevelFixture game;
    Level& level = game.startQuiet(record);
    takeTurn(game, 7);
    // This makes the spawner due in the next step. That raises globalTurn to 1, the turn on which
    // the record changes the stop rows.
    level.spawner().nextSpawnTime = level.clock.tik;
    game.step();
    ASSERT_EQ(level.spawner().globalTurn, 1);

    game.wait(1);
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(level.field().line(line).stopAt, 5) << "line " << line;
        // The row just above the stop row is shaded to 0.75. Row 4 has that shade only if the
        // refresh used the new stop row of 5.
        EXPECT_FLOAT_EQ(level.tiles().tileAt(4, line).sr->color.g, 0.75f) << "line " << line;
    }
}

TEST(MoveUp, CrushesTheMobOnAFullLineAndMergesWhatLinesUp) {
    LevelFixture game;
    Level& level = game.startQuiet();
    game.putStillMob(3, 4);
    // Blocks on rows 4 to 9 leave no gap under the mob, so the rising line can only take the mob's
    // own row.
    for (int row = 4; row <= 9; ++row) game.put(row, 4, "black");
    game.put(3, 0, "red");
    game.put(3, 1, "red");
    // This block rises from row 4 to 3 in the same turn and completes three reds in a row, which
    // merge into a tower in the middle column.
    game.put(4, 2, "red");
    game.wait(1);

    takeTurn(game, 7);
    game.wait(0.35);
    EXPECT_EQ(level.mobs().enemiesKilled, 1);
    EXPECT_EQ(level.blocks().at(3, 1)->type, "tower1");
    EXPECT_EQ(game.gridFault(), "");
}

TEST(MoveUp, BowlingWarnsOfUnguardedMobsInstead) {
    LevelSetupObject record = LevelFixture::plainRecord();
    record.type = level_type::kBowling;
    LevelFixture game;
    Level& level = game.startQuiet(record);
    const Enemy& mob = game.putStillMob(6, 2);
    takeTurn(game, 7);
    game.wait(0.3);
    EXPECT_EQ(rowOf(level, mob.id), 6);
    // The mark appears on the top row of the mob's column. Column 1 has no mob and stays unmarked.
    EXPECT_GT(level.tiles().tileAt(0, 2).danger->color.a, 0.9f);
    EXPECT_EQ(level.tiles().tileAt(0, 1).danger->color.a, 0);
}

TEST(HoleClosing, PacksEveryColumnBelowItsJumpTiles) {
    LevelSetupObject record = recordWithJumpTile();
    record.lines[0].opened = false;
    LevelFixture game;
    Level& level = game.startQuiet(record);
    const Block& first = game.put(6, 0, "black");
    const Block& second = game.put(9, 0, "black");
    const Block& underTile = game.put(9, 1, "black");
    moveUpToRemoveHoles(level);
    EXPECT_EQ(rowOf(level, first.id), 3);
    EXPECT_EQ(rowOf(level, second.id), 4);
    EXPECT_EQ(rowOf(level, underTile.id), 6);
    game.wait(0.35);
    EXPECT_LT(distance(second.transform().position(), level.geometry().returnPosition(4, 0)), 1e-4);
}

TEST(JumpTile, ListedTurnsComeBeforeThePeriod) {
    const jumpBlocksOptions tile{
        .openOnTurn = {3}, .closeOnTurn = {3, 11}, .startPeriodicFromTurn = 1, .periodicOpen = 5};
    // The period's first turn, 1, does nothing by itself; the first change comes five turns later.
    EXPECT_EQ(jumpMoveOn(tile, 1, false), JumpMove::None);
    // Turn 3 is in both lists, and opening comes first even though the tile is open already.
    EXPECT_EQ(jumpMoveOn(tile, 3, true), JumpMove::Open);
    EXPECT_EQ(jumpMoveOn(tile, 6, false), JumpMove::Open);
    EXPECT_EQ(jumpMoveOn(tile, 6, true), JumpMove::Close);
    // Turn 11 also falls on the period, 1 + 2 * 5, and would open a closed tile, but the listed
    // closing wins.
    EXPECT_EQ(jumpMoveOn(tile, 11, false), JumpMove::Close);
    // A period of 0 means no periodic moves.
    EXPECT_EQ(jumpMoveOn({.startPeriodicFromTurn = 1, .periodicOpen = 0}, 6, false), JumpMove::None);
}

TEST(JumpTile, SwallowsWhatStandsOnItAndSinksSlowly) {
    LevelFixture game;
    Level& level = game.startQuiet(recordWithJumpTile());
    game.put(5, 1, "black");
    takeTurn(game, 6);
    EXPECT_TRUE(level.blocks().blocksArray.empty());
    takeTurn(game, 11);
    game.wait(0.25);
    // The cell remains a hole while the tile sinks and is free only after about 0.3 s, so nothing
    // can be put there in between.
    EXPECT_EQ(level.field().at(5, 1).stat, CellStat::Hole);
    game.wait(0.1);
    ASSERT_TRUE(level.field().at(5, 1).isEmpty());

    game.putStillMob(5, 1);
    takeTurn(game, 16);
    EXPECT_EQ(level.mobs().enemiesKilled, 1);
    EXPECT_EQ(game.gridFault(), "");
}

TEST(JumpTile, ClosingAClosedTileLeavesItsOccupant) {
    LevelFixture game;
    Level& level = game.startQuiet(recordWithJumpTile());
    const Block& block = game.put(5, 1, "black");
    // Closing empties the cell of a tile that was open. On one already closed, that would wipe the
    // block from the grid.
    level.tiles().tileAt(5, 1).DoClose();
    game.wait(0.5);
    EXPECT_EQ(level.blocks().at(5, 1), &block);
}

TEST(Lines, DimTheirTilesAndTheBorderBesideThem) {
    LevelFixture game;
    Level& level = game.startQuiet();
    level.lines().activateLine(0, 5, false);
    // Index 9 lies beyond the five lines; the call must pass without touching any tile.
    level.lines().activateLine(9, 5, false);
    game.wait(1.5);
    const auto brightness = [&](int row, int column) { return level.tiles().tileAt(row, column).sr->color.g; };
    EXPECT_FLOAT_EQ(brightness(5, 0), 0.45f);
    // The two shades multiply: 0.45 for the closed line and 0.75 for the row just above the stop
    // row give 0.3375.
    EXPECT_FLOAT_EQ(brightness(4, 0), 0.45f * 0.75f);
    EXPECT_FLOAT_EQ(brightness(5, -1), 0.45f);
    EXPECT_FLOAT_EQ(brightness(2, 1), 0.75f);
    EXPECT_FLOAT_EQ(brightness(3, 1), 1);
}

}  // namespace
}  // namespace qx
