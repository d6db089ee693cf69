/*
 * Turns the level catalogue into JSON by nesting small overloads of `dump`, one for each kind of
 * record. `dumpLevelsList` walks the levels in order and hands their lists to `dumpEach`, which
 * picks the overload by the item's type. The ordered JSON type keeps keys in the order written
 * here, so that order is part of the output.
 */
#include "drive/catalogue_dump.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "leveldata/levels_setup.hpp"

namespace qx {
namespace {

using Json = nlohmann::ordered_json;

// A default-constructed `Json` is null, which is how empty text is told from real text in the
// output.
Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

/// 0.2f would otherwise print as 0.20000000298023224.
double tidy(float value) {
    // Rounds to four decimals in double precision: 1.23456f becomes 12345.6, then 12346, then
    // 1.2346.
    return std::round(static_cast<double>(value) * 1e4) / 1e4;
}

// The inner pairs all begin with a string, which makes the library read the braces as an object
// and not as an array of arrays. The other overloads rely on this too.
Json dump(const lineOptions& line) {
    return {{"opened", line.opened}, {"stopAt", line.stopAt}};
}

Json dump(const linesOnTurnOptions& opening) {
    return {{"turn", opening.turn}, {"line", opening.line}, {"lineStopAt", opening.lineStopAt}};
}

Json dump(const startBlocksOptions& start) {
    return {{"x", start.x}, {"y", start.y}, {"block", textOrNull(start.block)}, {"doAnimation", start.doAnimation}};
}

Json dump(const jumpBlocksOptions& tile) {
    return {{"x", tile.x},
            {"y", tile.y},
            {"startPositionOpened", tile.startPositionOpened},
            {"openOnTurn", tile.openOnTurn},
            {"closeOnTurn", tile.closeOnTurn},
            {"startPeriodicFromTurn", tile.startPeriodicFromTurn},
            {"periodicOpen", tile.periodicOpen},
            {"block", textOrNull(tile.block)}};
}

Json dump(const EnemyToSpawn& entry) {
    return {{"id", textOrNull(entry.id)},
            {"startingFromTurn", entry.startingFromTurn},
            {"toTurn", entry.toTurn},
            {"maxHp", tidy(entry.maxHp)},
            {"customRespTime", tidy(entry.customRespTime)},
            {"bossPathLength", entry.bossPathLength},
            {"bossDeathMobs", textOrNull(entry.bossDeathMobs)}};
}

template <class Item>
Json dumpEach(const std::vector<Item>& items) {
    // Starts as an explicit array so that an empty list prints as [] and stays distinct from the
    // null of an absent one.
    Json list = Json::array();
    for (const Item& item : items) list.push_back(dump(item));
    return list;
}

}  // namespace

Json dumpLevelsList(const LevelsSetup& catalogue) {
    Json list = Json::array();
    for (const LevelSetupObject& level : catalogue.levelsList)
        list.push_back({{"levelSetupId", level.levelSetupId},
                        {"type", level.type},
                        {"enemiesCount", level.enemiesCount},
                        {"fieldNoLenY", level.fieldNoLenY},
                        {"_blocks", level._blocks ? Json(*level._blocks) : Json()},
                        {"lines", dumpEach(level.lines)},
                        {"openLinesOnTurn", dumpEach(level.openLinesOnTurn)},
                        {"startWithBlocks", dumpEach(level.startWithBlocks)},
                        {"jumpBlocks", dumpEach(level.jumpBlocks)},
                        {"_enemies", level._enemies ? dumpEach(*level._enemies) : Json()}});
    return list;
}

}  // namespace qx
