/*
 * Checks the clouds that cover the part of the map not yet reached: how many are laid, how far
 * they clear above the open levels, and when they move. Distances are taken from a button to the
 * lowest active cloud and divided by the canvas scale, so they hold for any screen size. Clouds
 * need time to fly off, so a test waits before it measures.
 */
#include "meta/map/map_fixture.hpp"
#include "platform/time/tween.hpp"

namespace qx {
namespace {

/// From a button up to the lowest cloud that is shown, in design units.
float clearSkyOver(MapGame& play, int idNo) {
    // With no cloud shown this stays at the largest float, and the huge result fails any upper
    // bound. A cloud below the button gives a negative distance.
    float lowest = std::numeric_limits<float>::max();
    for (const Handle<Object>& cloud : play.map().cloudLayer.allClouds)
        if (cloud->activeSelf()) lowest = std::min(lowest, cloud->transform.position().y);
    return (lowest - play.button(idNo).transform().position().y) / play.engine().canvas().scaleFactor();
}

// Rows are 200 units apart, so this allows four rows and a little over five.
auto fourOrFiveRows() {
    return testing::AllOf(testing::Ge(800), testing::Le(1040));
}

TEST(MapClouds, AreLaidOnceAndFlyOffTheOpenLevels) {
    MapGame play;
    play.winUpTo(30);
    play.openMap();
    const std::size_t laid = play.map().cloudLayer.allClouds.size();
    // The clouds cover the scroll content plus one screen height of 1920, and a row holds two and
    // a half on average.
    const float rows = std::ceil((play.map().scrollRect->content().transform.size.y + 1920) / 200);
    EXPECT_NEAR(static_cast<float>(laid) / rows, 2.5, 0.2);

    play.wait(1.5);
    EXPECT_LT(clearSkyOver(play, 31), 0) << "they are still on their way";
    play.wait(1.2);
    // The clear stretch is measured from whichever of these two buttons stands higher.
    const int highest = play.button(30).transform().position().y > play.button(31).transform().position().y ? 30 : 31;
    EXPECT_THAT(clearSkyOver(play, highest), fourOrFiveRows());
    EXPECT_EQ(play.timesHeard("wind"), 1);

    play.ui().ChangeStat("levelSelect");
    play.wait(4);
    EXPECT_EQ(play.map().cloudLayer.allClouds.size(), laid);
    EXPECT_EQ(play.timesHeard("wind"), 1) << "nothing new was uncovered";
}

TEST(MapClouds, LeaveTheNewestLevelClearAfterAnEarlyOneIsReplayed) {
    MapGame play;
    play.winUpTo(117);
    // The level just played is the first one, so clouds placed by the last selected level would
    // close over entry 117.
    play.comeBackFromWinning(0, 3);
    play.wait(4);
    play.map().scrollRect->centreOn(play.button(117).object());
    // One frame lets the scroll take effect before positions are read.
    play.step();
    EXPECT_THAT(clearSkyOver(play, 117), fourOrFiveRows());
}

TEST(MapClouds, WobbleWhenAFingerScrollsThemIntoView) {
    MapGame play;
    play.openMap();
    play.wait(6);
    const auto wobbling = [&play] {
        const auto& clouds = play.map().cloudLayer.allClouds;
        return std::count_if(clouds.begin(), clouds.end(),
                             [](const Handle<Object>& cloud) { return tween::isTweening(cloud->transform); });
    };
    // The clouds have come to rest by now, so whatever moves after the drag was set off by it.
    EXPECT_EQ(wobbling(), 0);
    play.drag({360, 900}, {360, 500}, 0.5);
    EXPECT_THAT(wobbling(), testing::AllOf(testing::Gt(5), testing::Lt(40)));
}

TEST(MapClouds, StayAwayAfterEverythingIsUnlockedForDebugging) {
    MapGame play;
    play.ui().debug_UnlockLevels(false);
    EXPECT_EQ(play.map().scrollRect->verticalNormalizedPosition(), 0);
    play.ui().ChangeStat("levelSelect");
    // The objects are still children of the panel, but the layer has let go of them and each is
    // inactive, even after the map is opened again.
    EXPECT_TRUE(play.map().panelRight->children().size() > 100 && play.map().cloudLayer.allClouds.empty());
    for (const Object* cloud : play.map().panelRight->children()) EXPECT_FALSE(cloud->activeSelf());
}

}  // namespace
}  // namespace qx
