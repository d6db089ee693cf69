#pragma once

// What a level is made of. Cells are (x, y) = (column from the left, row from the top, where mobs enter).
// Two clocks appear here: mob windows and line openings count spawns; jump tiles count the level's timed turns.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "leveldata/ids.hpp"

namespace qx {

/// One line (column) of the field.
struct lineOptions {
    static constexpr int kNoStopRow = -1;

    bool opened = false;
    /// Blocks slide no higher than this row. The set-up reads 0 as 3; bowling lines have kNoStopRow.
    int stopAt = 0;
};

/// A line that opens during play.
struct linesOnTurnOptions {
    /// The line opens right after the spawn that brings the spawn count to this value.
    int turn = 0;
    int line = 0;
    /// Used as it stands, 0 included.
    int lineStopAt = 0;
};

/// A block that stands on the field when the level starts.
struct startBlocksOptions {
    int x = 0;
    int y = 0;
    /// A `color_id` or a `block_request`.
    std::string block{};
    bool doAnimation = false;
};

/// A tile that rises, making its cell a hole, and sinks again.
struct jumpBlocksOptions {
    static constexpr int kNoPeriod = -1;

    int x = 0;
    int y = 0;
    /// Stays raised after the intro.
    bool startPositionOpened = false;
    std::vector<int> openOnTurn{};
    std::vector<int> closeOnTurn{};
    /// The tile toggles every `periodicOpen` turns after this one.
    int startPeriodicFromTurn = 5;
    int periodicOpen = kNoPeriod;
    /// Not read by play.
    std::string block{};
};

/// One entry of a level's mob schedule. Each spawn draws evenly among the entries whose window holds the spawn count.
struct EnemyToSpawn {
    static constexpr int kToTheEnd = std::numeric_limits<int>::max();
    static constexpr float kLevelInterval = -1;
    static constexpr float kDefaultHp = 10;

    std::string id{};
    /// The window, both ends included. For the boss, `startingFromTurn` is the length of the countdown.
    int startingFromTurn = 0;
    int toTurn = kToTheEnd;
    float maxHp = kDefaultHp;
    /// Seconds from a spawn of this entry to the next spawn.
    float customRespTime = kLevelInterval;
    /// The number of cells that the boss's path aims at.
    int bossPathLength = 0;
    /// The mob id that the boss's body turns into; empty for none.
    std::string bossDeathMobs{};
};

/// The definition of one level. Play only reads it.
struct LevelSetupObject {
    std::string levelSetupId{};
    /// From the left; their number is the field's width.
    std::vector<lineOptions> lines{{true, 1}, {true, 1}, {true, 1}, {true, 1}, {true, 1}, {true, 1}, {false, 0}};
    std::vector<linesOnTurnOptions> openLinesOnTurn{};
    /// Placed one after another in this order.
    std::vector<startBlocksOptions> startWithBlocks{};
    std::vector<jumpBlocksOptions> jumpBlocks{};
    /// The mob schedule; a boss level's first entry is the boss.
    std::optional<std::vector<EnemyToSpawn>> _enemies{};
    /// The colours that the queue offers, in order; without a list, every block template of the level template.
    std::optional<std::vector<std::string>> _blocks{};
    int enemiesCount = 100;
    /// The number of rows, the queue row included.
    int fieldNoLenY = 11;
    std::string type{level_type::kNormal};
};

}  // namespace qx
