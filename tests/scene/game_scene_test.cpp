#include <gmock/gmock.h>

#include "platform/audio/mixer.hpp"
#include "platform/scene/scene.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

TEST(GameScene, AReloadLeavesOneOfEverythingAndTheGamePlayable) {
    GameOnCover app;
    const int objects = app.engine().scene().objectCount();
    game().RestartScene();
    app.step(2);
    EXPECT_EQ(app.engine().scene().objectCount(), objects);

    // The level goes with the scene, but an advert over it can still be closed, and the way to the map is open.
    app.startLevel(kPlainLevel);
    game().adsManager->ShowRewarded(after_ads::kGetCoins);
    game().RestartScene();
    app.step(2);
    EXPECT_EQ(currentLevel(), nullptr);
    app.watchAdvert();
    EXPECT_FALSE(app.engine().mixer().silenced);
    for (const char* button : {"pause:true", "OnBackClick", "OnYesClick", "TaskOnClick:0"}) app.press(button);
    EXPECT_NE(currentLevel(), nullptr);
}

}  // namespace
}  // namespace qx
