/*
 * Works out what a host needs from its surroundings: the language's name, clock readings counted
 * from 1900, and the geometry of a portrait screen inside a window. `screenFor` picks a screen
 * size, and a `Letterbox` places such a screen in the window and maps window pixels back onto it.
 */
#include "hosts/device.hpp"

#include <chrono>
#include <ctime>
#include <utility>

#include <glm/common.hpp>

namespace qx {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

double secondsFrom1900(std::chrono::system_clock::time_point time) {
    constexpr double kSecondsFrom1900To1970 = 2'208'988'800;
    return kSecondsFrom1900To1970 + std::chrono::duration<double>(time.time_since_epoch()).count();
}

}  // namespace

std::string languageName(std::string_view tag) {
    // Without a separator the position is npos and the whole tag is kept. The comparison is
    // case-sensitive: "pt_BR" finds "pt", but "PT" gives "Unknown".
    const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

double localClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t wholeSeconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // The offset is the one in force at this moment, daylight saving included; at UTC+2 it adds
    // 7200.
    return secondsFrom1900(now) + static_cast<double>(local.tm_gmtoff);
}

double universalClock() {
    return secondsFrom1900(std::chrono::system_clock::now());
}

Vec2 screenFor(Vec2 window) {
    constexpr float kNarrowest = 9.f / 21;
    constexpr float kUsual = 9.f / 16;
    constexpr float kWidest = 3.f / 4;
    // A phone held sideways will be turned upright, and the screen must suit it then.
    if (window.x > window.y) return glm::round(Vec2(window.x * kUsual, window.x));
    // A 1080 by 2400 window is used whole; at 1080 by 2800 the height stops at 2520, and at 1000
    // by 1000 the width stops at 750.
    return glm::round(Vec2(std::min(window.x, window.y * kWidest), std::min(window.y, window.x / kNarrowest)));
}

Letterbox::Letterbox(Vec2 screenSize, Vec2 windowSize) : screen(screenSize), window(glm::max(windowSize, Vec2(1))) {
    // The smaller ratio makes both sides fit: a 900 by 1600 screen in an 800 by 800 window is
    // scaled by 0.5 to 450 by 800, from x = 175 to 625. The minimum of one pixel keeps `toScreen`
    // from dividing by zero.
    const Vec2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), Vec2(1));
    viewport.min = glm::floor((window - size) / 2.f);
    viewport.max = viewport.min + size;
}

Vec2 Letterbox::toScreen(Vec2 pixel) const {
    // y is flipped first because the viewport counts from the bottom. A pixel on the bars gives a
    // position outside the screen; nothing is clamped.
    return (Vec2(pixel.x, window.y - pixel.y) - viewport.min) / viewport.size() * screen;
}

}  // namespace qx
