/*
 * Holds colours as floats for arithmetic and packs them into bytes for vertices. The operators act
 * on all four channels, alpha included, and do not clamp, so values may leave 0 to 1 until
 * packed() brings them back.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace qx {

/// Straight (not premultiplied) colour, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    // For 0xFF8000, channel(8) picks out 0x80, and 128 / 255 gives about 0.5 for green.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFu) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White with no alpha, not black, so a blend between it and kWhite changes the alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

/// A colour as vertices hold it: a byte a channel, straight alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

constexpr Color32 packed(const Color& color) {
    // The clamp must come first, since converting a float outside the byte's range is undefined.
    // The cast rounds down: 0.5 becomes 127, and only 1 gives 255.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace qx
