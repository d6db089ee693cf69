/*
 * Checks how gold won in a level is cut into coins, dropped on the map and counted into the gold
 * label. progress().gold holds the full sum from the start, while the label lags behind and
 * catches up as coins are picked, so many tests compare the two. addingCoins carries the bonus of
 * a normal win to the map, and a boss drop leaves it alone. Coins go by tap, by themselves after a
 * while, or at once when another screen or window needs the true sum.
 */
#include "meta/map/bonus_coin.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

#include "meta/map/map_fixture.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

BonusCoin* drop() {
    return MapGame::map().object().find<BonusCoin>(Search::All);
}

/// What the gold label says.
int goldShown() {
    return std::stoi(MapGame::ui().money->find<Label>()->text());
}

/// The gold of a normal win, granted as its window does.
void grantWinBonus(int gold) {
    // The player owns the gold from here on. addingCoins only tells the map how much of it to show
    // as coins, which is why the label can read 0 while progress().gold is 40.
    progress().gold += gold;
    MapGame::ui().addingCoins += gold;
}

TEST(CoinAmounts, GrantedGoldIsSplitEvenlyAndWhole) {
    for (const auto& [granted, coins] : std::initializer_list<std::pair<int, std::vector<int>>>{
             {20, {10, 10}}, {21, {6, 5, 5, 5}}, {40, {10, 10, 10, 10}}})
        EXPECT_EQ(splitIntoCoins(granted), coins) << granted;
}

// The draws are grouped by the number of coins. Five coins are worth 39 to 57 each and nine are
// worth 21 to 31, so a drop totals between 195 and 285 or between 189 and 279: more coins do not
// mean more gold.
TEST(CoinAmounts, TheFirstBossDropsFiveToNineCoinsThatShareItsGold) {
    Random random(1);
    std::map<int, std::set<int>> worths;
    // The seed is fixed, and 3000 draws are enough for both the lowest and the highest worth to
    // turn up.
    for (int i = 0; i < 3000; ++i) {
        const std::vector<int> drop = drawBossDrop(random, 3);
        worths[static_cast<int>(drop.size())].insert(drop.begin(), drop.end());
    }
    EXPECT_EQ(worths.size(), 5u);
    for (const auto& [coins, least, most] : {std::array{5, 39, 57}, {9, 21, 31}}) {
        EXPECT_EQ(*worths.at(coins).begin(), least);
        EXPECT_EQ(*worths.at(coins).rbegin(), most);
    }
}

TEST(BonusCoin, IsPickedByTapsOnceItHasLandedAndThenByItselfAndOnlyShowsTheGold) {
    MapGame play;
    grantWinBonus(40);
    play.comeBackFromWinning(0, 3);
    EXPECT_EQ(goldShown(), 0);
    // Kept because the coin may be gone by the time of the later taps.
    const Vec2 pile = drop()->transform().position();
    play.wait(0.8);
    // At 0.8 s the coins are still falling and the tap is lost. At 1.1 s the same tap takes one
    // coin of the four, worth 10.
    play.tapAt(pile);
    EXPECT_EQ(goldShown(), 0);
    play.wait(0.3);
    play.tapAt(pile);
    EXPECT_EQ(goldShown(), 10);
    EXPECT_EQ(play.ui().stat, "levelSelect") << "the pile shields the button under it";

    // Without further taps the coins leave one after another: one more has arrived after these 4
    // s, and the last two within the next 3.
    play.wait(4);
    EXPECT_EQ(goldShown(), 20);
    play.wait(3);
    EXPECT_EQ(goldShown(), 40);
    EXPECT_EQ(progress().gold, 40);
    EXPECT_EQ(drop(), nullptr);
}

TEST(BonusCoin, WhatIsLeftArrivesWhenTheScreenChangesAndNothingPaysTwice) {
    for (const std::string_view screen : {"level", "levelUp", "levelSelect", "mainMenu"}) {
        MapGame play;
        grantWinBonus(40);
        play.comeBackFromWinning(0, 3);
        play.wait(1.1);
        play.tapAt(drop()->transform().position());
        // One coin has been tapped and three still lie there, so both kinds have to be settled by
        // this change of screen.
        play.ui().ChangeStat(screen);
        EXPECT_EQ(play.ui().goldOnItsWay, 0) << screen;
        play.ui().ChangeStat("levelSelect");
        play.wait(8);
        EXPECT_EQ(drop(), nullptr) << screen;
        // A coin that paid as well as showed its gold would push this above 40.
        EXPECT_EQ(progress().gold, 40) << screen;
        EXPECT_EQ(goldShown(), 40) << screen;
    }
}

TEST(BonusCoin, AWindowThatSpendsOrShowsGoldHasTheLabelSayAllOfIt) {
    struct Case {
        const char* window;
        std::function<void(MapGame&)> open;
    };
    const auto press = [](const char* button) { return [button](MapGame& play) { play.press(button); }; };
    const Case cases[]{
        {"shop", press("ChangeStatButDontCloseCurrent:shop")},
        {"coin offer", press("ChangeStatButDontCloseCurrent:noMoney")},
        {"life offer", press("ChangeStatButDontCloseCurrent:restoreLife")},
        {"slot machine", press("TaskOnClick:5")},
        {"daily gift", [](MapGame& play) { play.ui().ShowDayReward(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        MapGame play;
        play.winUpTo(4);
        progress().gold = 100;
        // 340 is owned now, but the label stays at 100 until coins arrive, as the assertion after
        // the wait confirms before the window opens.
        grantWinBonus(240);
        play.comeBackFromWinning(4, 3);
        play.wait(1.1);
        ASSERT_EQ(goldShown(), 100);
        c.open(play);
        // Compared as the window opens, without a wait, so the label has to jump rather than count
        // up.
        EXPECT_EQ(goldShown(), progress().gold);
        play.wait(12);
        EXPECT_EQ(drop(), nullptr);
        EXPECT_EQ(goldShown(), progress().gold) << "the coins flew to it but did not count again";
    }
}

TEST(BonusCoin, ABeatenBossIsPaidWithItsResultWithoutTouchingTheGoldOwed) {
    MapGame play;
    play.winUpTo(8);
    progress().levelsArraySave[9].locked = false;
    // Stands for gold still owed from a normal win. It must be 20 at the end too, since the boss
    // drop does not draw on it.
    play.ui().addingCoins = 20;
    play.comeBackFromWinning(8, 3);
    EXPECT_THAT(progress().gold, testing::AllOf(testing::Ge(216), testing::Le(324)));
    // The drop is random, so the sum is noted here and the label must reach exactly that.
    const int granted = progress().gold;
    EXPECT_EQ(goldShown(), 0);
    EXPECT_LT(distance(drop()->transform().position(), play.button(8).transform().position()), 0.1f);
    play.wait(12);
    EXPECT_EQ(goldShown(), granted);
    EXPECT_EQ(progress().gold, granted);
    EXPECT_EQ(play.ui().addingCoins, 20);
}

}  // namespace
}  // namespace qx
