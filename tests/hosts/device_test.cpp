/*
 * Checks the screen's shape, the mapping of touches and the naming of languages on fixed examples.
 */
#include "hosts/device.hpp"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Device, TheScreenIsPortraitWhateverTheWindow) {
    const std::pair<Vec2, Vec2> cases[] = {{{1080, 2340}, {1080, 2340}},
                                           {{900, 3000}, {900, 2100}},
                                           {{1000, 1000}, {750, 1000}},
                                           {{1920, 1080}, {1080, 1920}}};
    for (const auto& [window, screen] : cases) EXPECT_EQ(screenFor(window), screen) << window.x << "x" << window.y;
}

TEST(Device, ATouchInALetterboxLandsWhereThePictureIs) {
    // The height sets the scale, 640 / 1280 = 0.5, so the picture is 360 wide between bars of
    // (1000 - 360) / 2 = 320. The window's y runs down, the screen's up.
    const Letterbox wide({720, 1280}, {1000, 640});
    EXPECT_EQ(wide.toScreen({320, 640}), Vec2(0, 0));
    EXPECT_EQ(wide.toScreen({680, 0}), Vec2(720, 1280));
}

TEST(Device, ALanguageIsNamedByItsTagWithAnyRegion) {
    EXPECT_EQ(languageName("de-AT"), "German");
    EXPECT_EQ(languageName("zh_TW"), "Chinese");
    EXPECT_EQ(languageName("eng"), "Unknown");
}

}  // namespace
}  // namespace qx
