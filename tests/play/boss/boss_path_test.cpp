/*
 * Checks the boss's path as plain data, without a level. Tracing turns a list of cells per row
 * into coordinates, and the random maker must yield paths that obey the same walking rules for
 * many field sizes and lengths.
 */
#include "play/boss/boss_path.hpp"

#include <gmock/gmock.h>

namespace qx {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells columnsAndRows(const BossPath& path) {
    Cells cells;
    for (const gameFieldItem& cell : path) cells.emplace_back(cell.x, cell.y);
    return cells;
}

TEST(BossPath, RowsAreCrossedTowardsTheFartherSideAndEndAtTheEdge) {
    // Row 1 has two cells, so from column 2 it adds column 3. Row 2 likewise reaches column 4, and
    // from there row 3 turns back to column 3.
    EXPECT_EQ(columnsAndRows(traceBossPath(6, 2, {1, 2, 2, 2, 1})),
              (Cells{{2, -1}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}, {3, 3}, {3, 4}}));
    // Five cells are asked for in row 0, but column 4 is the edge, so the row ends after three.
    EXPECT_EQ(columnsAndRows(traceBossPath(5, 2, {5, 1})), (Cells{{2, -1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}}));
}

TEST(BossPath, AShortPathGoesStraightDown) {
    Random random(1);
    const BossPath path = makeBossPath(6, 11, 5, random);
    // Five steps cannot cross 11 rows, so the length gives way: one cell in each row and the start
    // above the field make 12.
    ASSERT_EQ(path.size(), 12u);
    EXPECT_EQ(path.front().x, path.back().x);
}

TEST(BossPath, EveryRandomPathCanBeWalkedAndWindsAboutAsMuchAsAsked) {
    Random random(7);
    for (int trial = 0; trial < 600; ++trial) {
        const int columns = random.integer(5, 7);
        const int rows = random.integer(10, 14);
        const int asked = random.integer(30, 60);
        const BossPath path = makeBossPath(columns, rows, asked, random);

        ASSERT_TRUE(path.front().y == -1 && path.front().x >= 1 && path.front().x <= columns - 3);
        ASSERT_EQ(path.back().y, rows - 1);
        ASSERT_LE(static_cast<int>(path.size()), asked + 1);
        // A straight path has rows + 1 elements, so this demands at least seven steps sideways.
        ASSERT_GE(static_cast<int>(path.size()), rows + 8);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int across = std::abs(path[i].x - path[i - 1].x);
            const int down = path[i].y - path[i - 1].y;
            // Each step goes one cell down or one cell sideways, never up and never diagonally.
            ASSERT_TRUE(down >= 0 && across + down == 1 && path[i].x >= 0 && path[i].x < columns);
            ASSERT_TRUE(across == 0 || (path[i].y > 0 && path[i].y < rows - 2)) << "the ends are walked straight";
        }
    }
}

}  // namespace
}  // namespace qx
