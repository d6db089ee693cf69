#include "meta/shop.hpp"

#include "drive/level_hand.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

TEST(Shop, SellsOnlyWhatTheGoldCoversAndSavesThePurchase) {
    GameOnCover app;
    progress().gold = 300;
    progress().levelsArraySave[3].completed = true;
    app.openMap();
    app.press("ChangeStatButDontCloseCurrent:shop");
    EXPECT_FALSE(app.canTap("TryBuy:killAll"));
    for (const char* refused : {"killAll", "unheardOf"}) app.ui().shopWindow->get<Shop>()->TryBuy(refused);
    EXPECT_EQ(progress().gold, 300);

    app.press("TryBuy:superTower");
    EXPECT_THAT(app.buttons(), testing::Not(testing::Contains(testing::StartsWith("TryBuy"))));
    app.relaunch();
    app.awaitCover();
    EXPECT_EQ(progress().gold, 0);
    EXPECT_EQ(progress().owned("superTower"), 1);
    EXPECT_EQ(progress().owned("killAll"), 0);
}

TEST(Shop, FollowsAChangeOfLanguageBetweenTwoVisits) {
    GameOnCover app;
    for (const char* language : {"English", "ChineseSimplified"}) {
        app.ui().ChangeLanguage(language);
        app.ui().ChangeStat("levelSelect");
        app.ui().openShop();
        app.wait(0.5);
        EXPECT_THAT(app.texts(), testing::Contains(testing::HasSubstr(game().GetText("item_line_name"))));
        app.press("ChangeStatBack");
    }
}

TEST(Shop, ABoosterBoughtInALevelCanBeUsedThere) {
    GameOnCover app;
    progress().gold = 280;
    app.startLevel(kPlainLevel);
    app.wait(9);
    app.ui().openShop();
    app.wait(0.5);
    app.press("TryBuy:strongLine");
    app.press("ChangeStatBack");
    app.wait(2);
    if (app.canTap("HideTutorialIngame")) app.press("HideTutorialIngame");
    dropBlock(app, 1, 2);
    EXPECT_EQ(progress().gold, 0);
    EXPECT_EQ(progress().owned("strongLine"), 0);
    EXPECT_EQ(app.timesHeard("strongLine"), 1);
}

}  // namespace
}  // namespace qx
