#pragma once

#include <array>
#include <string_view>

#include "play/mobs/spawn_pace.hpp"

/// Every number that decides how hard the game is. Times are seconds, ranges are cells.
///
/// For scale: a mob of a normal level has 10 life and loses 0.5 with each of its own attacks; a plain block has 10
/// life, a tower 16 and a strong block 25; a boss has 220 to 1200 and takes 2.4 s a cell.
namespace qx::balance {

struct Tower {
    std::string_view color;
    float fireRate;
    float fireDamage;
    int fireRadius;
};

/// Towers that strike one mob deal 2.6 to 4 life a second. Those that strike many deal less to each or reach less far.
inline constexpr std::array kTowers{
    // clang-format off
    //    colour    rate  damage range
    Tower{"blue",   1.3f, 3.6f,  4},  // a lobbed shell that a quick mob can outrun
    Tower{"red",    0.6f, 1.7f,  3},  // a steady beam
    Tower{"green",  1.5f, 3.5f,  2},  // a peal that strikes everything close by
    Tower{"yellow", 2.0f, 5.2f,  4},  // a slow, sure bolt
    Tower{"purple", 1.2f, 0.95f, 3},  // a dart for every mob in range
    Tower{"grey",   2.0f, 1.6f,  5},  // three rounds a volley, from afar
    Tower{"black",  2.2f, 9.0f,  3},  // a heavy shell at short range
    Tower{"star",   1.6f, 5.0f,  6},  // a shell that bursts over a crowd
    // clang-format on
};

/// Each `...Random` is the most that is added to its value when a mob of the kind appears.
struct Mob {
    float moveRate, moveRateRandom;
    float moveTime, moveTimeRandom;
    float attackRate, attackRateRandom;
    float attack;
    bool canMoveHalf;
    bool moveLinearEase;
    bool bomb;
    float maxHp;  ///< Only for mobs that a dead boss leaves behind: a level's schedule gives the others their life.
};

/// "basicEnemy1" to "basicEnemy15".
inline constexpr std::array kMobs{
    // clang-format off
    //  step every    step takes    attack every  damage  half   linear bomb   life
    Mob{1.30f, 0.40f, 0.55f, 0.10f, 1.00f, 0.30f,  1.5f,  true,  false, false, 10},  //  1 radish
    Mob{1.40f, 0.40f, 0.55f, 0.10f, 0.90f, 0.30f,  2.0f,  true,  false, false, 10},  //  2 acorn
    Mob{1.05f, 0.30f, 0.80f, 0.10f, 1.00f, 0.30f,  1.2f,  false, true,  false, 10},  //  3 moth
    Mob{1.90f, 0.40f, 1.30f, 0.20f, 1.10f, 0.30f,  2.0f,  false, true,  false, 10},  //  4 snail
    Mob{1.30f, 0.30f, 0.50f, 0.10f, 1.40f, 0.30f,  8.0f,  true,  false, true,  10},  //  5 pumpkin
    Mob{1.10f, 0.30f, 0.50f, 0.10f, 0.70f, 0.20f,  1.7f,  true,  false, false, 10},  //  6 spring onion
    Mob{1.90f, 0.40f, 0.85f, 0.10f, 1.50f, 0.30f,  3.6f,  true,  false, false, 14},  //  7 boulder
    Mob{0.95f, 0.25f, 0.40f, 0.10f, 1.10f, 0.30f, 10.5f,  true,  false, true,  10},  //  8 firecracker
    Mob{1.50f, 0.30f, 0.75f, 0.10f, 1.10f, 0.30f,  3.8f,  true,  false, false, 14},  //  9 stag beetle
    Mob{1.80f, 0.40f, 0.55f, 0.10f, 1.40f, 0.30f,  6.5f,  false, false, false, 14},  // 10 toad
    Mob{1.35f, 0.30f, 0.65f, 0.10f, 0.90f, 0.20f,  2.8f,  true,  false, false, 14},  // 11 chestnut
    Mob{1.90f, 0.20f, 1.00f, 0.20f, 1.70f, 0.30f,  9.0f,  true,  false, false, 16},  // 12 haystack
    Mob{1.45f, 0.30f, 0.70f, 0.10f, 1.30f, 0.30f,  7.5f,  true,  false, false, 14},  // 13 crab
    Mob{0.55f, 0.10f, 0.50f, 0.05f, 0.50f, 0.15f,  1.0f,  false, true,  false,  8},  // 14 rusher
    Mob{1.70f, 0.30f, 0.85f, 0.10f, 1.50f, 0.30f,  4.5f,  true,  false, false, 18},  // 15 aubergine king
    // clang-format on
};

/// Two bones cover a cell, so the body is 7 cells long. Towers that strike every segment gain from a longer one.
inline constexpr int kBossBones = 13;

struct World {
    SpawnPace pace;
    /// Its mobs' damage and their time between steps, as multiples of the table's.
    float mobAttack;
    float mobMoveRate;
    /// The share of a tower's damage that gets through their hides.
    float towerDamage;
};

/// The green, blue and red worlds. docs/balance.md tells how to measure a change.
inline constexpr std::array kWorlds{
    // clang-format off
    //     first  less by  on every nth turn  down to  damage step   towers
    World{{2.7f,  0.15f,   4,                 0.9f},   1.35f, 0.95f, 1.04f},
    World{{3.2f,  0.20f,   4,                 0.9f},   1.70f, 0.88f, 1.04f},
    World{{3.2f,  0.09f,   4,                 1.5f},   1.50f, 0.80f, 0.52f},
    // clang-format on
};

inline constexpr char kWinSymbol = 'W';
inline constexpr char kLuckSymbol = 'L';
/// The slot machine's reels, symbol by symbol. The first symbol of each must lose.
inline constexpr std::array<std::string_view, 3> kReelStrips{".W..W..W..W..L", ".L..W..W..W..W", ".W..W..L..W..W"};

}  // namespace qx::balance
