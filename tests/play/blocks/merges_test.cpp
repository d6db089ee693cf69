/*
 * Checks which groups of blocks merge, what they turn into and when. Most tests draw the lower
 * three rows as text, lay them on a quiet level with lay, run the merge check by hand or by
 * letting time pass, and compare the rows that rowOf reads back. Tests that use drop also cover
 * how merging interacts with sliding and pushing.
 */
#include "play/blocks/merges.hpp"

#include <gtest/gtest.h>

#include "play/level_fixture.hpp"

namespace qx {
namespace {

/// Rows of five cells from row 7 down; the last is the bottom row of the field.
using Picture = std::array<std::string_view, 3>;
constexpr int kTopRow = 7;

// Links a letter to the name that requests a block and to the type and colour the block then
// carries. These can differ: "star" is requested by one word but stored as type "tower1" with
// colour "star".
constexpr struct {
    char letter;
    std::string_view request;
    std::string_view type;
    std::string_view color;
} kLegend[]{
    {'r', "red", "normal", "red"},        {'b', "blue", "normal", "blue"},
    {'k', "black", "normal", "black"},    {'w', "all", "normal", "all"},
    {'R', "strong_red", "strong", "red"}, {'B', "strong_blue", "strong", "blue"},
    {'T', "tower1_red", "tower1", "red"}, {'U', "tower1_blue", "tower1", "blue"},
    {'*', "star", "tower1", "star"},      {'L', "strongLine", "strong", "strongLine"},
};

/// Plain blocks go last, since only they wait with their merge check.
void lay(LevelFixture& game, const Picture& picture) {
    for (const bool plain : {false, true})
        for (int cell = 0; cell < 15; ++cell)
            for (const auto& kind : kLegend)
                if (kind.letter == picture[cell / 5][cell % 5] && (kind.type == "normal") == plain)
                    game.level().blocks().addNewBlock(cell % 5, kTopRow + cell / 5, kind.request, 1, false);
}

// The reverse of lay for one row. A block whose type and colour are not in the legend reads as
// '.', just like an empty cell, so new kinds need an entry there.
std::string rowOf(const Level& level, int row) {
    std::string text(5, '.');
    for (int column = 0; column < 5; ++column)
        for (const auto& kind : kLegend)
            if (const Block* block = level.blocks().at(row, column))
                if (block->type == kind.type && block->color == kind.color) text[column] = kind.letter;
    return text;
}

TEST(Merges, ShapesAndTheirPrecedence) {
    // Star points follow from the results: 2 for each coloured tower, 1 for a strong block and
    // none for a star. In "a result completes four strong" the red column becomes a strong block
    // in row 8, worth 1 point; it fills the gap in that row, and the four merge into two stars for
    // 40 experience.
    const struct {
        const char* what;
        Picture before;
        Picture after;
        int starPoints;
        int exp;
    } cases[]{
        {"three in a row", {"rrr..", ".....", "....."}, {".T...", ".....", "....."}, 2, 0},
        {"four in a row, one of them wild", {"rwrr.", ".....", "....."}, {".TT..", ".....", "....."}, 4, 40},
        {"of five, the leftmost four", {"bbbbb", ".....", "....."}, {".UU.b", ".....", "....."}, 4, 40},
        {"wilds alone take the first colour", {".wwww", ".....", "....."}, {"..TT.", ".....", "....."}, 4, 40},
        {"a square", {".bb..", ".bb..", "....."}, {".U...", ".....", "....."}, 2, 0},
        {"three in a column", {"b....", "b....", "w...."}, {".....", "B....", "....."}, 1, 0},
        {"four before a square", {"rrrr.", "rr...", "....."}, {".TT..", "rr...", "....."}, 4, 40},
        {"a square before a row", {"rrr..", ".rr..", "....."}, {"rT...", ".....", "....."}, 2, 0},
        {"a row before a column", {"rrr..", ".r...", ".r..."}, {".T...", ".r...", ".r..."}, 2, 0},
        {"strong blocks in a column", {"R....", "R....", "R...."}, {".....", "*....", "....."}, 0, 70},
        {"strong blocks in a square", {"BB...", "BB...", "....."}, {"*....", ".....", "....."}, 0, 70},
        {"a result completes four strong", {"..r..", "RRrR.", "..r.."}, {".....", ".**..", "....."}, 1, 40},
        {"a result over a full column", {"rrr..", ".b...", ".k..."}, {".T...", ".b...", ".k..."}, 2, 0},
        {"a wild does not bridge colours", {"rwb..", ".....", "....."}, {"rwb..", ".....", "....."}, 0, 0},
        {"kinds do not mix", {"rrR..", ".....", "RwR.."}, {"rrR..", ".....", "RwR.."}, 0, 0},
        {"towers and walls stay", {"TTT..", "kkk..", "LLL.."}, {"TTT..", "kkk..", "LLL.."}, 0, 0},
    };
    LevelSetupObject record = LevelFixture::plainRecord();
    record.enemiesCount = 100;  // So many that no star is completed.
    LevelFixture game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh level per case keeps points and experience from adding up across cases.
        Level& level = game.startQuiet(record);
        lay(game, c.before);
        // Called directly and without any waiting, so the outcome does not depend on the delay of
        // the check that plain blocks start.
        checkCombos(level);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(rowOf(level, kTopRow + row), c.after[row]);
        EXPECT_EQ(level.stars().collectedStars, c.starPoints);
        EXPECT_EQ(game.screens.exp, c.exp);
        EXPECT_EQ(game.gridFault(), "");
    }
}

TEST(Merges, BlackMergesWhereTheLevelOffersIt) {
    LevelSetupObject record = LevelFixture::plainRecord();
    // The same row of black blocks stays as it is in the table above, where the level does not
    // offer black.
    record._blocks = {{"red", "black"}};
    LevelFixture game;
    Level& level = game.startQuiet(record);
    lay(game, {"kkk..", ".....", "....."});
    checkCombos(level);
    ASSERT_EQ(level.blocks().blocksArray.size(), 1u);
    EXPECT_EQ(level.blocks().at(kTopRow, 1)->type, "tower1");
}

TEST(Merges, EachDropPutsTheCheckOff) {
    LevelFixture game;
    FieldBlocks& blocks = game.startQuiet().blocks();
    for (int column = 0; column < 3; ++column) blocks.drop(column, "red");
    game.wait(0.4);
    // The check for the first three is due 0.48 s after their drop, so it is still pending at 0.4
    // s. Had this drop not moved it, the three would have merged alone during the next wait.
    blocks.drop(3, "red");
    // Eight rows take 1.2 s, and the check comes after 0.4 of that.
    game.wait(0.45);
    EXPECT_EQ(rowOf(game.level(), 3), "rrrr.");
    // This makes 0.5 s since the last drop, just past the 0.48 s, and all four merge as one row
    // into two towers.
    game.wait(0.05);
    EXPECT_EQ(rowOf(game.level(), 3), ".TT..");
}

TEST(Merges, APushedBlockMergesInItsNewRow) {
    LevelFixture game;
    Level& level = game.startQuiet();
    lay(game, {"r.r..", ".r...", "....."});
    // The blue block takes row 8 and pushes the red one there up to row 7, where it closes the gap
    // between the other two.
    level.blocks().drop(1, "blue");
    game.wait(0.5);
    EXPECT_EQ(rowOf(level, kTopRow), ".T...");
    EXPECT_EQ(rowOf(level, kTopRow + 1), ".b...");
}

TEST(Merges, ABlockThatMergesAsItLandsPushesNothing) {
    LevelFixture game;
    Level& level = game.startQuiet();
    lay(game, {".....", "b....", ".RR.."});
    // The block lands in row 9, below the blue one, and completes three strong blocks at once. It
    // is gone into the star before a push would move the blue block up to row 7, and all of this
    // has happened when drop returns.
    level.blocks().drop(0, "strong_red");
    EXPECT_EQ(rowOf(level, kTopRow + 1), "b....");
    EXPECT_EQ(rowOf(level, kTopRow + 2), ".*...");
    EXPECT_EQ(game.gridFault(), "");
}

}  // namespace
}  // namespace qx
