/*
 * Gathers a running level's state from its parts into one JSON object, without changing the level.
 * `dumpLevel` writes the plain counters itself and leaves the queue and the occupied cells to
 * helpers, while `listOf` turns the remaining lists into arrays with a describing function for
 * each element. Keys keep the order in which they are first written.
 */
#include "drive/level_dump.hpp"

#include <nlohmann/json.hpp>

#include "play/blocks/block.hpp"
#include "play/level_parts.hpp"

namespace qx {
namespace {

using Json = nlohmann::ordered_json;

// Works for any list that can be iterated. An empty one gives an empty array, not null.
template <class List, class Describe>
Json listOf(const List& list, const Describe& describe) {
    Json array = Json::array();
    for (const auto& element : list) array.push_back(describe(element));
    return array;
}

// Empty slots are left out, so an element's place in the array does not tell its slot. A queue
// with a block in slot 3 alone gives one element, with pos 3.
Json dumpQueue(const BlockQueue& queue) {
    Json array = Json::array();
    for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot)
        if (const Block* block = queue.blockIn(slot))
            array.push_back(
                {{"pos", slot}, {"type", block->type}, {"color", block->color}, {"touchable", block->touchable}});
    return array;
}

/// A mob's type is its kind of attack. What an occupant does not have is null.
Json dumpCells(const Level& level) {
    Json array = Json::array();
    for (const gameFieldItem& cell : level.field().gameField()) {
        if (cell.isEmpty()) continue;
        // All keys are written at once, with nulls, so that each entry has the same shape and
        // order. The updates below then overwrite what the occupant does have, and a mob's color
        // stays null.
        Json entry{{"x", cell.x},           {"y", cell.y},     {"stat", static_cast<int>(cell.stat)},
                   {"statID", cell.statID}, {"type", nullptr}, {"color", nullptr},
                   {"life", nullptr}};
        if (const Block* block = level.blocks().at(cell.y, cell.x))
            entry.update({{"type", block->type}, {"color", block->color}, {"life", block->life()}});
        // A cell's id may belong to a block or to a mob, so it is looked up among the mobs after
        // the cell is known to hold one.
        if (const Enemy* mob = cell.holdsMob() ? level.mobs().find(cell.statID) : nullptr)
            entry.update({{"type", mob->attackType}, {"life", mob->life()}});
        array.push_back(std::move(entry));
    }
    return array;
}

}  // namespace

Json dumpLevel(const Level& level) {
    // Reads through each handle, so the lists must not hold a destroyed occupant.
    const auto idOf = [](const auto& occupant) { return occupant->id; };
    const Boss* boss = level.boss().onField();
    Json dump;
    dump["levelSetupId"] = level.plan().levelSetupId;
    dump["bonus"] = level.bonus;
    dump["tik"] = level.clock.tik;
    dump["turn"] = level.clock.turn;
    dump["globalTurn"] = level.spawner().globalTurn;
    dump["stars"] = level.stars().stars;
    dump["collectedStars"] = level.stars().collectedStars;
    dump["starsCollectTask"] = level.plan().starsCollectTask;
    dump["enemiesCount"] = level.spawner().enemiesCount;
    dump["enemiesKilled"] = level.mobs().enemiesKilled;
    dump["tutorialPhase"] = level.tutorial().tutorialPhase;
    dump["gamePaused"] = level.gamePaused;
    dump["gameEnded"] = level.gameEnded;
    dump["fieldBlockSize"] = level.geometry().fieldBlockSize;
    dump["fieldNoLenY"] = level.field().fieldNoLenY();
    dump["lines"] = listOf(level.field().lines, [](const lineOptions& line) {
        return Json{{"opened", line.opened}, {"stopAt", line.stopAt}};
    });
    dump["queue"] = dumpQueue(level.queue());
    dump["cells"] = dumpCells(level);
    dump["blocksArray"] = listOf(level.blocks().blocksArray, idOf);
    dump["mobsArray"] = listOf(level.mobs().mobsArray, idOf);
    dump["boss"] = boss ? Json{{"life", boss->life}, {"currentStep", boss->currentStep}} : Json();
    dump["bossPathArray"] = listOf(level.boss().bossPathArray, [](const gameFieldItem& cell) {
        return Json{{"x", cell.x}, {"y", cell.y}};
    });
    return dump;
}

}  // namespace qx
