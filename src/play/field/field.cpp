/*
 * Keeps the cells in one row-by-row array and changes them through put, which clear, move and
 * vacate all end in. Finding an occupant by id is a scan of that array. The free functions at the
 * end judge a column from its cells alone.
 */
#include "play/field/field.hpp"

#include <cassert>
#include <limits>
#include <utility>

namespace qx {

Field::Field(std::vector<lineOptions> startLines, int rows) : lines(std::move(startLines)), rows_(rows) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < fieldNoLenX(); ++column) gameField_.push_back({.x = column, .y = row});
}

void Field::put(int row, int column, CellStat stat, int id) {
    gameFieldItem& cell = gameField_[index(row, column)];
    cell.stat = stat;
    cell.statID = id;
}

void Field::move(int fromRow, int fromColumn, int toRow, int toColumn) {
    // Taken as a copy, because clear overwrites the cell that at refers to.
    const gameFieldItem from = at(fromRow, fromColumn);
    clear(fromRow, fromColumn);
    put(toRow, toColumn, from.stat, from.statID);
}

void Field::vacate(int id) {
    // Empty cells carry kNoId, as does a cell put without an id, so a search for it would clear a
    // cell that has no named occupant.
    if (id == gameFieldItem::kNoId) return;
    if (const auto cell = returnFieldById(id)) clear(cell->y, cell->x);
}

std::optional<gameFieldItem> Field::returnFieldById(int id) const {
    for (const gameFieldItem& cell : gameField_)
        if (cell.statID == id) return gameFieldItem{.x = cell.x, .y = cell.y, .statID = id};
    return std::nullopt;
}

int Field::idCounter() {
    // The highest id given out is one below the largest int; the next is 0.
    idCounter_ = idCounter_ >= std::numeric_limits<int>::max() - 1 ? 0 : idCounter_ + 1;
    return idCounter_;
}

std::size_t Field::index(int row, int column) const {
    assert(contains(row, column));
    return static_cast<std::size_t>(row) * fieldNoLenX() + column;
}

// With a stop row of 2, a block in row 2 is never loose. The row must have another below it, since
// at needs a cell inside the grid.
bool isLoose(const Field& field, int row, int column) {
    return row > field.line(column).stopAt && field.at(row - 1, column).givesWay() &&
           field.at(row + 1, column).givesWay();
}

bool isInDanger(const Field& field, int column) {
    bool mob = false;
    for (int row = 0; row < field.fieldNoLenY(); ++row) {
        if (field.at(row, column).holdsBlock()) return false;
        mob = mob || field.at(row, column).holdsMob();
    }
    return mob;
}

}  // namespace qx
