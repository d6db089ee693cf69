/*
 * Holds the fixed colours that the effects draw on, as compile-time constants that any source can
 * include without duplicate definitions. None carries an opacity of its own here; code that wants
 * a fainter tint calls `withAlpha` on one, which leaves the shared constant as it is.
 */
#pragma once

#include "platform/base/color.hpp"

/// The colours of effects.
namespace qx::looks::palette {

inline constexpr Color kBlue = rgb(0x3FB0FF);
inline constexpr Color kIce = rgb(0xA8E8FF);
inline constexpr Color kRed = rgb(0xFF4F45);
inline constexpr Color kGreen = rgb(0x12D466);
inline constexpr Color kMint = rgb(0xC8FFDC);
inline constexpr Color kYellow = rgb(0xFFD028);
inline constexpr Color kOrange = rgb(0xFF8F26);
inline constexpr Color kPurple = rgb(0xB860FF);
inline constexpr Color kLilac = rgb(0xE2C4FF);
inline constexpr Color kPink = rgb(0xFF5E9A);
inline constexpr Color kTeal = rgb(0x25D4C8);
inline constexpr Color kBerry = rgb(0xE83C74);
inline constexpr Color kBrass = rgb(0xFFC94A);
inline constexpr Color kCream = rgb(0xFFF4CC);
inline constexpr Color kStone = rgb(0xC4BADC);
inline constexpr Color kDust = rgb(0xF2DDB4);
inline constexpr Color kSmoke = rgb(0x6A5470);
inline constexpr Color kNight = rgb(0x564E7C);
inline constexpr Color kShadow = rgb(0x22142E);

}  // namespace qx::looks::palette
