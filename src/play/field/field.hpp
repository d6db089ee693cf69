#pragma once

#include <optional>
#include <vector>

#include "leveldata/level_setup_object.hpp"

namespace qx {

/// What stands in a cell.
enum class CellStat { Empty = 0, Block = 1, Mob = 2, Boss = 3, Hole = 4 };

/// One cell of the grid.
struct gameFieldItem {
    static constexpr int kNoId = -1;

    int x = 0;  ///< Column, from the left.
    int y = 0;  ///< Row, from the top.
    CellStat stat = CellStat::Empty;
    int statID = kNoId;  ///< The id of the block or mob in it.

    bool isEmpty() const { return stat == CellStat::Empty; }
    bool holdsBlock() const { return stat == CellStat::Block; }
    bool holdsMob() const { return stat == CellStat::Mob; }
    /// A block can be pushed into it: a mob there is crushed.
    bool givesWay() const { return isEmpty() || holdsMob(); }
    /// The boss and open holes neither move nor let anything past.
    bool isBarrier() const { return stat == CellStat::Boss || stat == CellStat::Hole; }
};

/// The grid and its lines, as plain data. Mobs enter at row 0; the last row is the queue row, which they must not
/// reach. The grid is always ahead of the picture: a cell is written when a move starts.
///
/// Whoever writes cells keeps this rule: every block and mob is in exactly one cell, and every block or mob cell names
/// a live occupant. The one exception is a mob crushed by the move-up, which has no cell for its last frame.
class Field {
public:
    Field() = default;
    /// An empty field with one column for each line.
    Field(std::vector<lineOptions> startLines, int rows);

    /// One for each column, from the left.
    std::vector<lineOptions> lines;

    int fieldNoLenX() const { return static_cast<int>(lines.size()); }
    int fieldNoLenY() const { return rows_; }
    int queueRow() const { return rows_ - 1; }
    bool contains(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < fieldNoLenX();
    }

    const lineOptions& line(int column) const { return lines[static_cast<std::size_t>(column)]; }
    const gameFieldItem& at(int row, int column) const { return gameField_[index(row, column)]; }
    /// Every cell, row by row from the top.
    const std::vector<gameFieldItem>& gameField() const { return gameField_; }

    void put(int row, int column, CellStat stat, int id = gameFieldItem::kNoId);
    void clear(int row, int column) { put(row, column, CellStat::Empty); }
    /// Moves what a cell holds over whatever the other held, and empties the first.
    void move(int fromRow, int fromColumn, int toRow, int toColumn);
    /// Empties the cell that holds this occupant, if one does.
    void vacate(int id);

    /// Where this id first stands. The record has that cell's place and id, but not its `stat`.
    std::optional<gameFieldItem> returnFieldById(int id) const;

    /// A fresh occupant id: 1, 2, 3 and so on, wrapping to 0 before it would overflow.
    int idCounter();
    void setIdCounter(int last) { idCounter_ = last; }

private:
    std::size_t index(int row, int column) const;

    int rows_ = 0;
    std::vector<gameFieldItem> gameField_;
    int idCounter_ = 0;
};

/// Whether the block in this cell floats below its stop row, with nothing firm above or below it.
bool isLoose(const Field& field, int row, int column);

/// Whether a column has a mob in it and no block to stop it.
bool isInDanger(const Field& field, int column);

}  // namespace qx
