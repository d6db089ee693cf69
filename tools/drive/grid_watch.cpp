/*
 * Checks the grid in both directions: each listed block and mob must have its cell, and each cell
 * must name a listed occupant or nobody. The first breach found ends the check. Crushed mobs are
 * remembered between calls, so the result depends on the call before.
 */
#include "drive/grid_watch.hpp"

#include <algorithm>
#include <utility>

#include "play/blocks/block.hpp"
#include "play/level_parts.hpp"

namespace qx {

std::string GridWatch::fault(const Level& played) {
    const auto& cells = played.field().gameField();
    const auto cellsOf = [&](CellStat stat, int id) {
        return std::count_if(cells.begin(), cells.end(),
                             [=](const gameFieldItem& cell) { return cell.stat == stat && cell.statID == id; });
    };

    for (const Handle<Block>& block : played.blocks().blocksArray) {
        if (!block) return "a destroyed block is still listed";
        if (cellsOf(CellStat::Block, block->id) != 1)
            return "block " + std::to_string(block->id) + " is not in one cell";
    }
    // Takes the last call's list and starts an empty one. If mob 7 has no cell, the first call
    // records it and the next one reports it. A call while play is held records nothing, so the
    // allowance starts afresh.
    const std::vector<int> crushedBefore = std::exchange(crushed_, {});
    for (const Handle<Enemy>& mob : played.mobs().mobsArray) {
        if (!mob) return "a destroyed mob is still listed";
        const auto count = cellsOf(CellStat::Mob, mob->id);
        // The mob pass takes a crushed mob away, and that waits while play is held.
        const bool due = count == 0 && !played.gamePaused && !played.gameEnded;
        if (due) crushed_.push_back(mob->id);
        const bool overdue = due && std::count(crushedBefore.begin(), crushedBefore.end(), mob->id) > 0;
        if (count > 1 || overdue) return "mob " + std::to_string(mob->id) + " is not in one cell";
    }
    for (const gameFieldItem& cell : cells) {
        // An empty cell must also have had its id reset, or a stale number would remain in it.
        const bool sound = cell.holdsBlock() ? played.blocks().find(cell.statID) != nullptr
                           : cell.holdsMob() ? played.mobs().find(cell.statID) != nullptr
                                             : cell.statID == gameFieldItem::kNoId;
        if (!sound) return "row " + std::to_string(cell.y) + ", column " + std::to_string(cell.x) + " names nobody";
    }
    return {};
}

}  // namespace qx
