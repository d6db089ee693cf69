/*
 * Gives callers constants for the string ids that SoundManager::Play compares with the names in
 * its sound table. The comparison is exact and an id without an entry is ignored, so a misspelt
 * value gives silence, not an error. Change a value here only together with the name in that
 * table.
 */
#pragma once

#include <string_view>

/// The names of the sounds.
namespace qx::sound_id {

// Music.
inline constexpr std::string_view kMenuMusic = "menu_music";
// Being listed as music has no effect by itself: the isMusic flag of the table entry decides
// whether an id cross-fades or plays as an effect.
inline constexpr std::string_view kIngameMusic = "ingame_music";

// The field.
inline constexpr std::string_view kStartGame = "startGame";
inline constexpr std::string_view kBonusIngame = "bonusIngame";
// The _snd ending is part of some ids and absent from others, so it can't be added or stripped by
// a rule.
inline constexpr std::string_view kBlockOnField = "blockOnField_snd";
inline constexpr std::string_view kMatch3 = "match3_snd";
inline constexpr std::string_view kSmallDamage = "smallDamage_snd";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kStarMain = "starMain";
inline constexpr std::string_view kJump = "jump";
inline constexpr std::string_view kMoveUp = "moveup_snd";
inline constexpr std::string_view kLoseLine = "loseLine";
inline constexpr std::string_view kPlayAgain = "playAgain";
inline constexpr std::string_view kTutorial = "tutorial";

// Fighting. A booster's sound has the booster's own id.
inline constexpr std::string_view kTowerRed = "tower_red";
inline constexpr std::string_view kTowerGrey = "tower_grey";
inline constexpr std::string_view kTowerYellow = "tower_yellow";
inline constexpr std::string_view kTowerGreen = "tower_green";
inline constexpr std::string_view kTowerPurple = "tower_purple";
inline constexpr std::string_view kTowerBlue = "tower_blue";
inline constexpr std::string_view kTowerSuper = "tower_super";
// A colour spelled red gives towerHit_red. Ids joined at run time are not checked by the compiler.
inline constexpr std::string_view kTowerHitPrefix = "towerHit_";  ///< Followed by the shooter's colour.
inline constexpr std::string_view kExplosion = "exp";
inline constexpr std::string_view kBowling = "bowling";
inline constexpr std::string_view kEnemy = "enemy_snd";
inline constexpr std::string_view kClock0 = "clock0";
inline constexpr std::string_view kClock1 = "clock1";
inline constexpr std::string_view kClock2 = "clock2";
inline constexpr std::string_view kWind = "wind";

// Windows and results.
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kQuestion = "question";
inline constexpr std::string_view kWin = "win_snd";
inline constexpr std::string_view kWinBonus = "winBonus";
inline constexpr std::string_view kWinApplause = "winApplause";
inline constexpr std::string_view kWin1 = "win1_snd";
inline constexpr std::string_view kWin2 = "win2_snd";
inline constexpr std::string_view kWin3 = "win3_snd";
inline constexpr std::string_view kLose = "lose_snd";
// A separate id from lose_snd; its spelling has to match the table as it stands.
inline constexpr std::string_view kLoosing = "loosing";

// The map, the slot machine and the shop.
inline constexpr std::string_view kCoinDrop = "coinDrop";
inline constexpr std::string_view kCoinClick = "coinClick";
inline constexpr std::string_view kUnlock = "unlock";
inline constexpr std::string_view kSpinBtn = "spinBtn";
// Whole names are compared, so spin does not also match spinBtn or spinWin.
inline constexpr std::string_view kSpin = "spin";
inline constexpr std::string_view kSpinMatch = "spinMatch";
inline constexpr std::string_view kSpinWin = "spinWin";
inline constexpr std::string_view kSpinResult = "spinResult";
inline constexpr std::string_view kClickBuy = "clickBuy";

}  // namespace qx::sound_id
