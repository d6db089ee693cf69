#pragma once

#include <string_view>

namespace qx {

/// The names that Ui::ChangeStat takes.
namespace screen_id {
// Base screens.
inline constexpr std::string_view kMainMenu = "mainMenu";
inline constexpr std::string_view kBlank = "blank";
inline constexpr std::string_view kLevelSelect = "levelSelect";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kLevelUp = "levelUp";
/// Never asked for: the base screen while the slot machine is open over the map.
inline constexpr std::string_view kLevelSelectSpin = "levelSelect_spin";
// Overlays.
inline constexpr std::string_view kSpin = "spin";
inline constexpr std::string_view kShop = "shop";
inline constexpr std::string_view kNoMoney = "noMoney";
inline constexpr std::string_view kRestoreLife = "restoreLife";
inline constexpr std::string_view kRestoreLifeToPlay = "restoreLifeToPlay";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kWinBoss = "winBoss";
inline constexpr std::string_view kWinBowling = "winBowling";
inline constexpr std::string_view kLoseBg = "loseBg";
inline constexpr std::string_view kLose = "lose";
}  // namespace screen_id

}  // namespace qx
