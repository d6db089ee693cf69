#pragma once

// The vocabulary that the levels in series/ are written in:
//
//     list.normal("example").count(40).rows(11).lines("c0 o3 o3 o3 c0").opens(13, {0, 4}, 2)
//         .offers({kAll, kBlue, kRed})
//         .field(3, {"R   b   .   b   R",
//                    ".   5/6 Tr  5/6 ."})
//         .mobs({mob(1), mob(2).from(10), mob(14).during(25, 30).gap(0.5)});
//
// A field picture has one word for each cell:
//
//     .              empty
//     b r g y p e    a blue, red, green, yellow, purple or grey block
//     B R G Y P E    the strong block of that colour; S is one of a random colour
//     Tb ... Te      the tower of that colour; T is one of a random colour
//     #  *           a black block, a wild block
//     5/6            a jump tile that toggles every 6 turns after turn 5; ^5/6 starts raised
//
// Blocks appear in reading order. To choose another order, number them: "b:2 r:1 b:3". Tiles are numbered likewise.
// A word that means nothing throws std::invalid_argument while the catalogue is built, so any test run finds it.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "leveldata/level_setup_object.hpp"

namespace qx::series {

using namespace color_id;
inline constexpr std::string_view kBlueBall = ball_id::kBlue;
inline constexpr std::string_view kRedBall = ball_id::kRed;
inline constexpr std::string_view kGreenBall = ball_id::kGreen;
inline constexpr std::string_view kYellowBall = ball_id::kYellow;

/// One entry of a mob schedule. Unless told otherwise it lasts the whole level and keeps the level's own pace.
struct Wave {
    int number = 1;
    int firstSpawn = 0;
    int lastSpawn = EnemyToSpawn::kToTheEnd;
    float maxHp = EnemyToSpawn::kDefaultHp;
    double seconds = EnemyToSpawn::kLevelInterval;

    constexpr Wave from(int first) const { return during(first, EnemyToSpawn::kToTheEnd); }
    /// In spawn counts, both ends included.
    constexpr Wave during(int first, int last) const { return {number, first, last, maxHp, seconds}; }
    constexpr Wave life(float hp) const { return {number, firstSpawn, lastSpawn, hp, seconds}; }
    /// The seconds from one of these mobs to the next spawn.
    constexpr Wave gap(double time) const { return {number, firstSpawn, lastSpawn, maxHp, time}; }
};

constexpr Wave mob(int number) {
    return {.number = number};
}

struct BossEntry {
    int countdown = 0;
    float life = 0;
    int pathLength = 0;
    /// The number of the mob that the body turns into.
    int deathMob = 1;
};

struct Exchange {
    std::string_view from;
    std::string_view to;
};

/// Fills in the record that its list added last; good only until the list adds another.
class LevelBuilder {
public:
    explicit LevelBuilder(LevelSetupObject& record) : record_(record) {}

    /// How many mobs come in all.
    LevelBuilder& count(int mobCount);
    /// The field's height, the queue row included.
    LevelBuilder& rows(int rowCount);
    /// A word for each line: `o` (open) or `c` (closed), then its stop row, which bowling lines leave out.
    LevelBuilder& lines(std::string_view words);
    LevelBuilder& opens(int afterSpawn, std::initializer_list<int> columns, int stopRow = lineOptions::kNoStopRow);
    LevelBuilder& offers(std::initializer_list<std::string_view> colors);
    /// Draws the start blocks and jump tiles from `topRow` down, replacing any there were. Comes after `lines`.
    LevelBuilder& field(int topRow, std::initializer_list<std::string_view> picture);
    LevelBuilder& mobs(std::initializer_list<Wave> waves);
    LevelBuilder& boss(const BossEntry& entry);

    /// For a repeat: the same boss with another life.
    LevelBuilder& bossLife(float life);
    /// For a repeat: other start blocks on the same cells.
    LevelBuilder& exchange(std::initializer_list<Exchange> exchanges);

private:
    LevelSetupObject& record_;
};

/// Appends records to a catalogue in the making.
class LevelList {
public:
    explicit LevelList(std::vector<LevelSetupObject>& records) : records_(records) {}

    LevelBuilder normal(std::string_view id);
    LevelBuilder bowling(std::string_view id);
    LevelBuilder boss(std::string_view id);
    /// Starts from a copy of the earlier level `modelId`.
    LevelBuilder repeat(std::string_view id, std::string_view modelId);

private:
    LevelBuilder add(std::string_view id, std::string_view type);

    std::vector<LevelSetupObject>& records_;
};

}  // namespace qx::series
