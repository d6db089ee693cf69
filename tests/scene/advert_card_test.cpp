/*
 * Opens a rewarded advert twice, closing it first too early and then after its countdown. While it
 * is up it must hide the game's buttons and silence the mixer, and once closed it must give both
 * back.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.hpp"
#include "core/game_manager.hpp"
#include "drive/driver.hpp"
#include "platform/audio/mixer.hpp"

namespace qx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(AdvertCard, CoversAndSilencesTheGameAndPaysOnlyAfterItsCountdown) {
    Driver game;
    game.wait(1);
    for (const bool watched : {false, true}) {
        GameManager::inst->adsManager->ShowRewarded(after_ads::kGetCoins);
        game.wait(1.5);
        EXPECT_THAT(game.texts(), Contains("4"));
        if (watched) game.wait(4.5);
        // An exact match, so none of the buttons beneath the card may be reachable.
        EXPECT_THAT(game.buttons(), ElementsAre("CloseAdvert"));
        EXPECT_TRUE(game.engine().mixer().silenced);

        game.tapAt({5, 5});
        EXPECT_THAT(game.logLines.back(), testing::StartsWith("RewardedVideoAdClickedEvent"));

        game.tap("CloseAdvert");
        game.wait(3);
        EXPECT_FALSE(game.engine().mixer().silenced);
        EXPECT_THAT(game.buttons(), Not(Contains("CloseAdvert")));
        // The early closing comes first in the loop, so gold is still 0 there and the 75 can only
        // stem from the second advert.
        EXPECT_EQ(GameManager::inst->levelManager->gold, watched ? 75 : 0);
    }
}

}  // namespace
}  // namespace qx
