#include "meta/map/bonus_coin.hpp"

#include <map>
#include <set>

#include "meta/map/map_fixture.hpp"

namespace qx {
namespace {

BonusCoin* drop() {
    return MapGame::map().object().find<BonusCoin>(Search::All);
}

TEST(CoinAmounts, OwedGoldIsSplitEvenly) {
    Random random(1);
    for (const auto& [owed, coins, each] : {std::array{20, 2, 10}, {21, 4, 5}, {40, 4, 10}}) {
        const CoinAmounts amounts = coinAmounts(random, 50, false, false, owed);
        EXPECT_EQ(amounts.coinsNumber, coins);
        EXPECT_EQ(drawCoinWorth(random, amounts.coinsRnd), each);
    }
}

TEST(CoinAmounts, TheFirstBossDropsFiveToNineCoinsThatShareItsGold) {
    Random random(1);
    std::map<int, std::set<int>> worths;
    for (int i = 0; i < 3000; ++i) {
        const CoinAmounts amounts = coinAmounts(random, 3, true, false, kNoExactCoins);
        worths[amounts.coinsNumber].insert(drawCoinWorth(random, amounts.coinsRnd));
    }
    EXPECT_EQ(worths.size(), 5u);
    for (const auto& [coins, least, most] : {std::array{5, 39, 57}, {9, 21, 31}}) {
        EXPECT_EQ(*worths.at(coins).begin(), least);
        EXPECT_EQ(*worths.at(coins).rbegin(), most);
    }
}

TEST(BonusCoin, IsPickedByTapsOnceItHasLandedAndThenByItself) {
    MapGame play;
    play.ui().addingCoins = 40;
    play.comeBackFromWinning(0, 3);
    const Vec2 pile = drop()->transform().position();
    play.wait(0.8);
    play.tapAt(pile);
    EXPECT_EQ(progress().gold, 0);
    play.wait(0.3);
    play.tapAt(pile);
    EXPECT_EQ(progress().gold, 10);
    EXPECT_EQ(play.ui().stat, "levelSelect") << "the pile shields the button under it";

    play.wait(4);
    EXPECT_EQ(progress().gold, 20);
    play.wait(3);
    EXPECT_EQ(progress().gold, 40);
    EXPECT_EQ(drop(), nullptr);
}

TEST(BonusCoin, WhatIsLeftIsPaidOnceAndSavedWhenTheScreenChanges) {
    for (const std::string_view screen : {"level", "levelUp", "levelSelect", "mainMenu"}) {
        MapGame play;
        play.ui().addingCoins = 40;
        play.comeBackFromWinning(0, 3);
        play.wait(1.1);
        play.tapAt(drop()->transform().position());
        play.ui().ChangeStat(screen);
        EXPECT_EQ(progress().gold, 40) << screen;
        play.ui().ChangeStat("levelSelect");
        play.wait(8);
        EXPECT_EQ(drop(), nullptr) << screen;

        play.relaunch();
        play.awaitCover();
        EXPECT_EQ(progress().gold, 40) << screen;
    }
}

TEST(BonusCoin, ABeatenBossPaysWithoutTouchingTheGoldOwed) {
    MapGame play;
    play.winUpTo(8);
    progress().levelsArraySave[9].locked = false;
    play.ui().addingCoins = 20;
    play.comeBackFromWinning(8, 3);
    EXPECT_LT(distance(drop()->transform().position(), play.button(8).transform().position()), 0.1f);
    play.wait(12);
    EXPECT_THAT(progress().gold, testing::AllOf(testing::Ge(216), testing::Le(324)));
    EXPECT_EQ(play.ui().addingCoins, 20);
}

}  // namespace
}  // namespace qx
