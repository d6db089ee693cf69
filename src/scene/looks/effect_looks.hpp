#pragma once

#include <string_view>

namespace qx {

class Object;

enum class Effect {
    MobDeath,
    BossDeath,
    BlockBreak,
    BlockChips,  ///< A block's damage stage changed.
    NewBlock,
    MergeRow3,
    MergeColumn3,
    MergeSquare,
    MergeRow4,  ///< Stands one row above the merged row, on its third column.
    LineFire,
    JumpOpen,
    StarTrail,  ///< Plays for as long as it flies.
    QueueBonus0,
    QueueBonus1,
    QueueBonus2,
    QueueBonus3,
    BoosterLine,
    BoosterStrongLine,
    BoosterSuperColor,
    BoosterSuperTower,
    BoosterKillAll,
    Steam,
    BigSteam,
};

/// The name of an effect's children whose particles are meant to take a block's colour.
inline constexpr std::string_view kTintedPart = "tinted";

/// Every effect is over after this many seconds.
inline constexpr float kEffectLength = 2;

/// The effect plays whenever its object is shown.
void dressEffect(Object& object, Effect effect);

}  // namespace qx
