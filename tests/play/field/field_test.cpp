/*
 * Tests the grid's rules on their own, without a level or frames. Columns are written as strings,
 * one character a row from the top, and turned back into strings after a shift, so a case shows
 * its whole state before and after. The geometry tests work on bare numbers. The last test goes
 * through every column of six rows that five kinds of cell can form.
 */
#include <gtest/gtest.h>

#include "play/field/column_picture.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/shift.hpp"

namespace qx {
namespace {

TEST(Field, IdsStartAtOneAndWrapBeforeOverflowing) {
    Field field;
    EXPECT_EQ(field.idCounter(), 1);
    // The next id is 2147483646, one below the largest int. The counter then goes back to 0 and
    // counts up from there, so it never overflows.
    field.setIdCounter(2147483645);
    EXPECT_EQ(field.idCounter(), 2147483646);
    EXPECT_EQ(field.idCounter(), 0);
    EXPECT_EQ(field.idCounter(), 1);
}

// The block in question is on row 3. Empty cells and mobs beside it do not hold it, but a block, a
// hole or the boss does. With the stop row at 3 it is no longer below that row, so it is not
// loose.
TEST(Field, ABlockIsLooseBelowTheStopRowWithNothingFirmBesideIt) {
    for (const char* loose : {"...a...", "..MaN.."}) EXPECT_TRUE(isLoose(columnFrom(loose, 2), 3, 0)) << loose;
    for (const char* firm : {"..ba...", "...a0..", "..#a..."}) EXPECT_FALSE(isLoose(columnFrom(firm, 2), 3, 0)) << firm;
    EXPECT_FALSE(isLoose(columnFrom("...a...", 3), 3, 0));
}

TEST(FieldGeometry, FitsTheFieldByHeightOrByWidth) {
    const auto squat = FieldGeometry::fit({0, 0}, 10, 9 / 16.f, 6, 12);
    // A view 20 high is 11.25 wide at 9:16. Six columns of 1.43 take 8.57, and half of the rest is
    // the 1.34 at which the field starts.
    EXPECT_NEAR(squat.fieldBlockSize, 1.43, 0.005);
    EXPECT_NEAR(squat.fieldStartX, 1.34, 0.005);
    EXPECT_EQ(squat.fieldStartY, -2);

    const auto tall = FieldGeometry::fit({0, 0}, 10, 9 / 19.5f, 6, 12);
    // The tall view is 9.23 wide, and the width sets the cell: 9.23 / 7 = 1.32, which leaves half
    // a cell, 0.66, on either side.
    EXPECT_NEAR(tall.fieldBlockSize, 1.32, 0.005);
    EXPECT_NEAR(tall.fieldStartX, 0.66, 0.005);
    EXPECT_NEAR(tall.fieldStartY, -2.75, 0.005);
}

TEST(FieldGeometry, TheBorderBetweenTwoColumnsBelongsToNeither) {
    const FieldGeometry geometry{.fieldNoLenX = 3, .fieldNoLenY = 5};
    EXPECT_EQ(geometry.columnAt(0.99f), 0);
    // A position exactly on a border has no column, so callers must handle an empty result inside
    // the field too.
    EXPECT_EQ(geometry.columnAt(1), std::nullopt);
    EXPECT_EQ(geometry.columnAt(2.5f), 2);
    EXPECT_EQ(geometry.columnAt(3.5f), std::nullopt);
}

TEST(Shift, ClosesTheFirstGap) {
    // Row numbers are string indices, and the tenth character is the queue row. In "..a.b.c..."
    // with the stop row at 2 the gap is row 3, so b rises from 4 to 3 and c from 6 to 5, while the
    // gap between them stays for a later pass.
    const struct {
        const char* what;
        int stopAt;
        const char* before;
        const char* after;
    } cases[]{
        {"all under the gap rises", 2, ".....ab.M.", "....ab.M.."},
        {"only the first gap closes", 2, "..a.b.c...", "..ab.c...."},
        {"above the stop row nothing moves", 3, ".M.ab.....", ".M.ab....."},
        {"a full line stands", 2, "..abcdefg.", "..abcdefg."},
        {"a full line crushes the mob on its stop row", 2, "..Mbcdefg.", "..bcdefg.."},
        {"a mob with nothing under it is not crushed", 2, ".......0M.", ".......0M."},
        {"the queue row rises too", 2, "........ab", ".......ab."},
        {"only what is under a hole rises", 2, "...a.0.b..", "...a.0b..."},
        {"only what is under the boss rises", 2, "...#.#..b.", "...#.#.b.."},
        {"a hole on the bottom row stays", 2, "....a..b0.", "...a..b.0."},
        {"the boss on the last rows stays", 2, "....a...##", "...a....##"},
        {"a mob on row 1 stays, and so does its neighbour", 0, ".Ma.b.....", ".Mab......"},
        {"a mob on row 1 is not crushed", 1, ".Mabcdefg.", ".Mabcdefg."},
        {"a line without a stop row starts at the top", -1, "..a.......", ".a........"},
    };
    for (const auto& c : cases) {
        Field field = columnFrom(c.before, c.stopAt);
        const Shift shift = shiftColumn(field, 0, shiftStartRow(field, 0, c.stopAt));
        EXPECT_EQ(pictureOf(field), c.after) << c.what;
        // The flag must agree with the picture, since callers repeat the shift for as long as it
        // says that something moved.
        EXPECT_EQ(shift.moved, std::string_view(c.before) != c.after) << c.what;
    }
}

TEST(Shift, ComesToRestInEveryColumnWithoutLosingABlockOrMovingABarrier) {
    constexpr std::string_view kKinds = ".aA#0";
    constexpr int kRows = 6;
    // The digits of code in base 5 choose the kinds, the lowest digit for row 0. Code 7 has the
    // digits 2 and 1, which makes "Ab....".
    for (int code = 0; code < 5 * 5 * 5 * 5 * 5 * 5; ++code) {
        std::string before;
        for (int row = 0, rest = code; row < kRows; ++row, rest /= 5) {
            const char kind = kKinds[static_cast<std::size_t>(rest % 5)];
            // Adding the row gives each letter its own id, so that a lost or doubled occupant can
            // be told from its neighbours.
            before += static_cast<char>(std::isalpha(kind) ? kind + row : kind);
        }
        Field field = columnFrom(before, 0);
        for (int passes = 0; shiftColumn(field, 0, shiftStartRow(field, 0, 0)).moved; ++passes)
            ASSERT_LT(passes, kRows * kRows) << before;

        const std::string after = pictureOf(field);
        for (std::size_t row = 0; row < before.size(); ++row) {
            const char c = before[row];
            const auto copies = std::count(after.begin(), after.end(), c);
            // A block must survive exactly once. A mob may be crushed but not doubled, and the
            // boss and holes must stay on their own rows.
            const bool kept = std::islower(c)   ? copies == 1
                              : std::isupper(c) ? copies <= 1
                                                : c == '.' || after[row] == c;
            ASSERT_TRUE(kept) << before << " became " << after;
        }
    }
}

}  // namespace
}  // namespace qx
