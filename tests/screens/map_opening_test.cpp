#include "meta/map/map_fixture.hpp"
#include "screens/widgets/show_popup.hpp"

namespace qx {
namespace {

TEST(MapOpening, AWinLeadsBackToItsStarsItsCoinsAndTheNextLevel) {
    MapGame play;
    play.openMap();
    EXPECT_TRUE(play.map().tutorial->activeSelf());
    EXPECT_FALSE(play.canTap("TaskOnClick:1"));
    play.press("TaskOnClick:0");
    play.ui().debug_Win();
    ASSERT_TRUE(play.waitUntil([&] { return play.canTap("ChangeStatLevelSelectAndShowAds"); }));
    const int owed = play.ui().addingCoins;
    play.sounds.clear();
    play.tap("ChangeStatLevelSelectAndShowAds");
    play.wait(8);

    for (const auto sound : {"star", "starMain", "unlock", "wind"}) EXPECT_GT(play.timesHeard(sound), 0) << sound;
    EXPECT_EQ(progress().gold, owed);
    EXPECT_FALSE(progress().unlockList);
    EXPECT_FALSE(play.map().tutorial->activeSelf());
    EXPECT_TRUE(play.canTap("TaskOnClick:1"));
}

TEST(MapOpening, ScrollsToTheLevelPlayedLastOrElseToTheNewest) {
    MapGame play;
    play.winUpTo(57);
    play.openMap();
    EXPECT_TRUE(play.onScreen(play.button(57).transform()));
    play.comeBackFromWinning(12, 1);
    EXPECT_TRUE(play.onScreen(play.button(12).transform()));

    play.tap("TaskOnClick:41");
    play.ui().BackToSpin();
    EXPECT_TRUE(play.onScreen(play.button(41).transform())) << "the slot machine leaves the map where it was";
}

TEST(MapOpening, FollowsTheFirstBossWithItsMarkerHintAndTooltip) {
    MapGame play;
    play.openMap();
    const LevelSelectScroll& map = play.map();
    const auto marks = [&](const Handle<Object>& marker, int idNo) {
        const Object& boss = play.button(idNo).object();
        return marker->activeSelf() && map.bossBack->activeSelf() != map.bossFront->activeSelf() &&
               distance(marker->transform.position(), boss.transform.position()) < 0.1f &&
               marker->siblingIndex() < boss.siblingIndex();
    };
    const auto tooltip = [&](int idNo) { return play.button(idNo).object().get<ShowPopup>()->textId; };
    EXPECT_TRUE(marks(map.bossBack, 3));
    EXPECT_EQ(tooltip(3), "needToUnlock");
    EXPECT_EQ(tooltip(8), "");

    play.winUpTo(3);
    play.comeBackFromWinning(4, 3);
    EXPECT_TRUE(marks(map.bossFront, 3));
    EXPECT_TRUE(map.tutorialBoss->activeSelf());
    EXPECT_FALSE(map.shopBtn->activeSelf());
    EXPECT_EQ(tooltip(3), "");
    EXPECT_EQ(tooltip(8), "needToUnlock");

    play.comeBackFromWinning(3, 3);
    EXPECT_TRUE(marks(map.bossBack, 8));
    EXPECT_FALSE(map.tutorialBoss->activeSelf());
    play.tap("ChangeStatButDontCloseCurrent:shop");
    EXPECT_EQ(play.ui().tmpStat, "shop");
}

TEST(MapOpening, ThePortalOpensWithTheLastLevelAndLeadsThereAndBack) {
    MapGame play;
    play.winUpTo(119);
    play.openMap();
    EXPECT_FALSE(play.canTap("ShowAdditionalMap:2"));
    play.comeBackFromWinning(119, 3);

    play.press("ShowAdditionalMap:2");
    EXPECT_TRUE(play.canTap("TaskOnClick:121"));
    EXPECT_FALSE(play.canTap("TaskOnClick:119"));
    play.press("ShowAdditionalMap:1");
    EXPECT_TRUE(play.onScreen(play.map().enabledPortal->transform));
    EXPECT_FALSE(play.canTap("TaskOnClick:121"));

    play.relaunch();
    play.awaitCover();
    play.openMap();
    EXPECT_TRUE(play.canTap("TaskOnClick:121")) << "a later run starts on the second map";
}

}  // namespace
}  // namespace qx
