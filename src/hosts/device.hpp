#pragma once

#include <string>
#include <string_view>

#include "platform/base/geometry.hpp"

// What every host works out in the same way.
namespace qx {

/// The language's English name for a tag such as "de", "zh-TW" or "pt_BR"; "Unknown" for one that has none.
std::string languageName(std::string_view tag);

/// Seconds from 1900-01-01 00:00 to now, both on the local clock.
double localClock();
/// Seconds from 1900-01-01 00:00 to now in UTC.
double universalClock();

/// The game's screen for a window of that size: portrait, from 9:21 to 3:4.
Vec2 screenFor(Vec2 window);

/// Where a screen is shown in a window: as large as it fits, in the middle, on whole pixels.
struct Letterbox {
    Letterbox(Vec2 screenSize, Vec2 windowSize);

    /// From a window pixel, y down, to a screen pixel, y up.
    Vec2 toScreen(Vec2 pixel) const;

    Vec2 screen;
    Vec2 window;
    Rect viewport;
};

}  // namespace qx
