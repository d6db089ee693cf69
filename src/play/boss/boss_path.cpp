#include "play/boss/boss_path.hpp"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

/// The rows in which one column may add a cell to the path: those of one parity, and others by chance. The top row
/// and the last few are walked straight.
std::vector<std::size_t> detourRows(int rows, int parity, Random& random) {
    const float bound = static_cast<float>(rows - 1) - 0.17f * static_cast<float>(rows);
    std::vector<std::size_t> found;
    for (int row = 1; static_cast<float>(row) < bound; ++row)
        if (random.value() <= 0.4f || row % 2 == parity) found.push_back(static_cast<std::size_t>(row));
    return found;
}

}  // namespace

BossPath makeBossPath(int columns, int rows, int bossPathLength, Random& random) {
    const int entryColumn = random.integer(1, columns - 3);
    int spare = std::max(bossPathLength, rows) - rows;
    // Halves round to the even neighbour.
    const auto quota = static_cast<int>(std::nearbyint(static_cast<float>(spare) / static_cast<float>(columns) + 1));
    const int parity = random.value() <= 0.5f ? 1 : 0;

    // The entry column gives every row one cell, and each other column at most one more.
    std::vector<int> cellsInRow(static_cast<std::size_t>(rows), 1);
    for (int column = 0; column < columns; ++column) {
        std::vector<std::size_t> candidates = detourRows(rows, parity, random);
        if (column == entryColumn) continue;
        for (int taken = 0; taken < quota && spare > 0 && !candidates.empty(); ++taken, --spare) {
            const std::size_t row = random.pick(candidates);
            ++cellsInRow[row];
            std::erase(candidates, row);
        }
    }
    return traceBossPath(columns, entryColumn, cellsInRow);
}

BossPath traceBossPath(int columns, int entryColumn, const std::vector<int>& cellsInRow) {
    BossPath path{{.x = entryColumn, .y = -1}};
    int row = 0;
    for (const int cells : cellsInRow) {
        int column = path.back().x;
        const int step = column <= columns / 2 ? 1 : -1;
        for (int taken = 0; taken < cells && column >= 0 && column < columns; ++taken, column += step)
            path.push_back({.x = column, .y = row});
        ++row;
    }
    return path;
}

Heading headingBetween(const gameFieldItem& from, const gameFieldItem& to) {
    if (to.y > from.y) return Heading::Down;
    return to.x > from.x ? Heading::Right : Heading::Left;
}

}  // namespace qx
