/*
 * Checks where a dropped block comes to rest, what it pushes or crushes on the way, and what a
 * request string produces. The landing tests describe one column as a string with a character per
 * row: lay builds it, and pictureOf reads it back after the drop. Cells change as soon as drop
 * returns, while the sliding, the star points and the finished animation need time to pass, so the
 * tests look both before and after a wait.
 */
#include <gtest/gtest.h>

#include "play/level_fixture.hpp"

namespace qx {
namespace {

// The pictures cover this column alone; the others stay empty.
constexpr int kColumn = 2;

/// From the top row to the queue row: 'k' is a black block, 'M' a mob, '#' the boss and '0' a hole.
void lay(LevelFixture& game, std::string_view picture) {
    for (int row = 0; row < static_cast<int>(picture.size()); ++row) {
        if (picture[row] == 'k') game.put(row, kColumn, "black");
        if (picture[row] == 'M') game.putStillMob(row, kColumn).moveHalf = true;
        // For the boss and for holes just the cell is marked, with no object behind it, which is
        // enough for the landing rules.
        if (picture[row] == '#') game.level().field().put(row, kColumn, CellStat::Boss);
        if (picture[row] == '0') game.level().field().put(row, kColumn, CellStat::Hole);
    }
}

/// With 'r' for a red block.
std::string pictureOf(const Level& level) {
    std::string picture;
    for (int row = 0; row < level.field().fieldNoLenY(); ++row) {
        const Block* block = level.blocks().at(row, kColumn);
        // The string is indexed by the value of CellStat, so its order has to match the order of
        // that enum. Red is tested first because a red block would otherwise show as 'k' like any
        // other block.
        picture +=
            block && block->color == "red" ? 'r' : ".kM#0"[static_cast<int>(level.field().at(row, kColumn).stat)];
    }
    return picture;
}

TEST(Placing, LandingAndPushUp) {
    // Rows count from 0 at the top: 3 is the stop row, 9 the bottom row and 10 the queue row. In
    // "a push crushes a mob" the black block in row 6 moves up to row 5, where the mob dies, and
    // the red one takes row 6.
    const struct {
        const char* what;
        const char* before;
        const char* after;
        int crushed;
    } cases[]{
        {"up to the stop row", "...........", "...r.......", 0},
        {"under a mob", ".....M.....", ".....Mr....", 0},
        {"under a hole", "......0....", "......0r...", 0},
        {"no push past the stop row", "...k.......", "...kr......", 0},
        {"a push into the stop row", "....k......", "...kr......", 0},
        {"a push crushes a mob", ".....Mk....", ".....kr....", 1},
        {"two blocks do not give way", ".....kk....", ".....kkr...", 0},
        {"no push into a hole", ".....0k....", ".....0kr...", 0},
        {"no push into the boss", ".....#k....", ".....#kr...", 0},
        {"a mob on the bottom row is crushed", ".........M.", ".........r.", 1},
        {"a block on the bottom row is pushed", "........Mk.", "........kr.", 1},
        {"a mob in the queue row makes way", ".........kM", "........kr.", 1},
        {"refused by two blocks", "........kk.", "........kk.", 0},
        {"refused by a mob under a block", "........kM.", "........kM.", 0},
        {"refused by a hole", ".........0.", ".........0.", 0},
        {"refused by the boss", "........#k.", "........#k.", 0},
    };
    LevelFixture game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level& level = game.startQuiet();
        lay(game, c.before);
        // A refused drop leaves the column as it was, so the expected return value follows from
        // whether the two pictures differ. The string_view makes this a comparison of text and not
        // of pointers.
        EXPECT_EQ(level.blocks().drop(kColumn, "red"), std::string_view(c.before) != c.after);
        EXPECT_EQ(pictureOf(level), c.after);
        EXPECT_EQ(game.gridFault(), "");

        // Long enough for the longest slide to end; after that the blocks must stand exactly where
        // the field has them.
        game.wait(1.3);
        EXPECT_EQ(level.mobs().enemiesKilled, c.crushed);
        for (const Handle<Block>& block : level.blocks().blocksArray) {
            // The cell is looked up by the id of the block, which checks that field and block
            // agree. Here y is the row and x the column, the order that returnPosition takes.
            const gameFieldItem cell = *level.field().returnFieldById(block->id);
            EXPECT_LT(distance(block->transform().position(), level.geometry().returnPosition(cell.y, cell.x)), 1e-4);
            EXPECT_TRUE(block->finishedStartAnim);
        }
    }
}

TEST(Placing, ABlockPushedWhileItSlidesEndsInItsCell) {
    LevelFixture game;
    Level& level = game.startQuiet();
    game.putStillMob(5, kColumn);
    level.blocks().drop(kColumn, "black");
    // Follows without a wait, so the black block is still on its way to row 6 when it is pushed to
    // row 5, crushing the mob there. Its slide has to be redirected to the new cell.
    level.blocks().drop(kColumn, "red");
    game.wait(2);
    EXPECT_EQ(pictureOf(level), ".....kr....");
    const Block& pushed = *level.blocks().at(5, kColumn);
    EXPECT_LT(distance(pushed.transform().position(), level.geometry().returnPosition(5, kColumn)), 1e-4);
    EXPECT_TRUE(pushed.finishedStartAnim);
}

TEST(Placing, AGivenRowIsAlwaysTakenAndItsOccupantRemoved) {
    LevelFixture game;
    Level& level = game.startQuiet();
    lay(game, "..M..k..kk.");
    // The three rows hold a mob, a block and nothing. Unlike a drop, a placement by row neither
    // pushes nor refuses: the blocks in rows 8 and 9 stay where they are.
    for (const int row : {2, 5, 7}) EXPECT_TRUE(level.blocks().addNewBlock(kColumn, row, "red", 1, true));
    EXPECT_EQ(pictureOf(level), "..r..r.rkk.");
    EXPECT_EQ(game.gridFault(), "");
}

TEST(Placing, RequestsNameKindColourLifeAndStarPoints) {
    const struct {
        const char* request;
        const char* type;
        const char* color;
        float life;
        int starPoints;
    } cases[]{
        {"blue", "normal", "blue", 10, 0},
        {"black", "normal", "black", 10, 0},
        {"anyColor", "normal", "blue", 10, 0},
        {"tower1_red", "normal", "blue", 10, 0},  // Red is no colour of this level.
        {"tower1", "tower1", "blue", 16, 2},
        {"tower1_blue", "tower1", "blue", 16, 2},
        {"superTower", "tower1", "superTower", 18, 0},
        {"star", "tower1", "star", 20, 0},
        {"strong", "strong", "blue", 25, 1},
        {"strongLine", "strong", "strongLine", 20, 0},
    };
    LevelSetupObject record = LevelFixture::plainRecord();
    // With a single colour on offer, requests that leave the colour open have one possible
    // outcome. A colour that is not offered falls back to a plain block, but black is placed all
    // the same.
    record._blocks = {{"blue"}};
    LevelFixture game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        Level& level = game.startQuiet(record);
        level.blocks().drop(0, c.request);
        // In an empty column the block stops in row 3.
        const Block& block = *level.blocks().at(3, 0);
        EXPECT_EQ(block.type, c.type);
        EXPECT_EQ(block.color, c.color);
        EXPECT_EQ(block.life(), c.life);
        EXPECT_EQ(level.stars().collectedStars, 0) << "points come when it has landed";
        game.wait(1.25);
        EXPECT_EQ(level.stars().collectedStars, c.starPoints);
    }
}

TEST(Placing, ABlockWobblesUntilItIsPropped) {
    LevelFixture game;
    game.startQuiet();
    // The cell below is empty, so the block wobbles. Both adding and breaking the prop must update
    // the block above it.
    const Block& floating = game.put(5, 0, "black");
    EXPECT_TRUE(floating.isShaking());
    Block& prop = game.put(6, 0, "black");
    EXPECT_FALSE(floating.isShaking());
    game.level().blocks().breakBlock(prop);
    EXPECT_TRUE(floating.isShaking());
}

TEST(Block, DamageStagesFollowItsLife) {
    // The first argument is the share of life that is left. With three stages the result runs from
    // 0, nearly unhurt, to 2.
    EXPECT_EQ(damageStage(0.9f, 3), 0);
    EXPECT_EQ(damageStage(0.5f, 3), 1);
    EXPECT_EQ(damageStage(0.2f, 3), 2);
}

}  // namespace
}  // namespace qx
