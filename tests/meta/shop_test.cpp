/*
 * Checks that the shop's cards are readable, that a purchase takes gold and is saved, and that a
 * bought booster works in a level. The contrast helpers turn two colours into a ratio for the
 * first test. The others go through the shop's buttons or call TryBuy directly, then read
 * progress() for gold and owned items.
 */
#include "meta/shop.hpp"

#include <cmath>

#include "drive/level_hand.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

/// WCAG's relative luminance.
float luminance(const Color& color) {
    // Colour channels are stored with a gamma curve, and the weights in the sum below hold only
    // for linear light.
    const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
float contrast(const Color& a, const Color& b) {
    const float first = luminance(a);
    const float second = luminance(b);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

TEST(Shop, NamesAndDescriptionsReadOnTheirCards) {
    GameOnCover app;
    app.openMap();
    app.ui().openShop();
    app.wait(0.5);
    for (const Shop::Row& row : app.ui().shopWindow->get<Shop>()->items) {
        const Label& info = *row.info;
        SCOPED_TRACE(info.text());
        // The card is the parent of the text, and its tint is taken as the background.
        const Image& card = *info.object().parent()->get<Image>();
        std::vector<Color> runs;
        const std::string& text = info.text();
        // Each colour tag opens with "<#" and six hex digits, so "<#FF8000>" yields 0xFF8000. The
        // name's colour comes first and the description's second.
        for (std::size_t at = text.find("<#"); at != std::string::npos; at = text.find("<#", at + 1))
            runs.push_back(rgb(static_cast<std::uint32_t>(std::stoul(text.substr(at + 2, 6), nullptr, 16))));
        ASSERT_EQ(runs.size(), 2u);
        const float name = contrast(runs[0], card.color);
        const float description = contrast(runs[1], card.color);
        EXPECT_GE(description, 4.5f);
        // The description stays the paler of the two.
        EXPECT_GT(name, description + 1);
    }
}

TEST(Shop, SellsOnlyWhatTheGoldCoversAndSavesThePurchase) {
    GameOnCover app;
    progress().gold = 300;
    progress().levelsArraySave[3].completed = true;
    app.openMap();
    app.press("ChangeStatButDontCloseCurrent:shop");
    EXPECT_FALSE(app.canTap("TryBuy:killAll"));
    // Calls past the disabled button: an item that costs too much and a name the shop does not
    // know must both leave the gold alone.
    for (const char* refused : {"killAll", "unheardOf"}) app.ui().shopWindow->get<Shop>()->TryBuy(refused);
    EXPECT_EQ(progress().gold, 300);

    app.press("TryBuy:superTower");
    // superTower took all 300, so no item can be bought any more.
    EXPECT_THAT(app.buttons(), testing::Not(testing::Contains(testing::StartsWith("TryBuy"))));
    // The amounts are read after a new start, so they come from the save and not from memory.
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
        // GetText answers in the language now set, so a card still holding the text of the first
        // visit fails in the second round.
        EXPECT_THAT(app.texts(), testing::Contains(testing::HasSubstr(game().GetText("item_line_name"))));
        app.press("ChangeStatBack");
    }
}

TEST(Shop, ABoosterBoughtInALevelCanBeUsedThere) {
    GameOnCover app;
    // Exactly the price of strongLine, so the gold ends at 0.
    progress().gold = 280;
    app.startLevel(kPlainLevel);
    app.wait(9);
    app.ui().openShop();
    app.wait(0.5);
    app.press("TryBuy:strongLine");
    app.press("ChangeStatBack");
    app.wait(2);
    // A tutorial may cover the level at this point and has to be closed before a block can be
    // dropped.
    if (app.canTap("HideTutorialIngame")) app.press("HideTutorialIngame");
    dropBlock(app, 1, 2);
    EXPECT_EQ(progress().gold, 0);
    // The booster was used up by the drop, which together with the single sound shows that it
    // fired once.
    EXPECT_EQ(progress().owned("strongLine"), 0);
    EXPECT_EQ(app.timesHeard("strongLine"), 1);
}

}  // namespace
}  // namespace qx
