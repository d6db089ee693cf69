#pragma once

#include "platform/graphics/text.hpp"

/// The colours and type that all windows share.
namespace qx::kit {

inline constexpr Color kInk = rgb(0x3B1E2A);
inline constexpr Color kPaperInk = rgb(0x8A4B28);
inline constexpr Color kCream = rgb(0xFFF6DC);
inline constexpr Color kGold = rgb(0xFFD028);
inline constexpr Color kSunlight = rgb(0xFFE08A);
inline constexpr Color kNight = rgb(0x220E56);

/// The least side of anything that is tapped.
inline constexpr float kTouchSize = 120;
/// Below the top of the safe area.
inline constexpr float kTopBarHeight = 176;

/// Green goes ahead, purple plays an advert, orange spends gold, red closes, blue does the rest.
enum class Hue { Green, Purple, Blue, Orange, Red, Grey };

/// The outline of text that stands on a surface of that hue.
constexpr Color deepShade(Hue hue) {
    constexpr Color kShades[]{rgb(0x1B5E24), rgb(0x3F1880), rgb(0x123F94), rgb(0x8E2C14), rgb(0x6E1030), rgb(0x3A3060)};
    return kShades[static_cast<int>(hue)];
}

/// One line that reads on any background.
constexpr TextStyle outlined(float size, Color outline = kInk, Color color = kWhite) {
    return {.size = size, .color = color, .outlineColor = outline, .outline = 0.12f, .drop = 0.07f};
}

/// Plain wrapping text for panels and cards.
constexpr TextStyle onPaper(float size, Align align = Align::Centre) {
    return {.size = size, .color = kPaperInk, .align = align, .wrap = true};
}

}  // namespace qx::kit
