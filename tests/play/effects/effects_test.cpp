/*
 * Runs small timed effects on objects in an empty scene, with no level behind them. Each test
 * builds its object through a callback, lets simulated frames pass and reads the state on both
 * sides of the moment when the effect is due. Setting the time scale to 0 plays the part of a
 * paused game.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/animation/particle_system.hpp"
#include "play/effects/change_color.hpp"
#include "play/effects/scale_on_start.hpp"
#include "play/effects/self_deactivate.hpp"
#include "play/effects/self_destruct.hpp"
#include "play/effects/shadow_alpha.hpp"
#include "play/effects/show_with_delay.hpp"

namespace qx {
namespace {

class Effects : public testing::Test, protected Headless {
protected:
    // The notch takes 60 of the 1200 pixels, a twentieth of the height; ScaleOnStart has to keep
    // clear of it.
    Effects() : Headless({.size = {540, 1200}, .notch = {.top = 60}}) {
        engine().loadScene("Test", [](Engine&) {});
    }

    Object& make(const std::function<void(Object&)>& build) { return engine().world().addChild("subject", build); }
};

TEST_F(Effects, SelfDestructTakesTheLifeItHasAtItsFirstFrame) {
    const Handle<Object> brief = make([](Object& object) { object.add<SelfDestruct>(); });
    // The time is set after the component was added but before any frame has run, and it still
    // counts.
    brief->get<SelfDestruct>()->selfdestruct_in = 1;
    // Zero means no limit: this object is still there after more than 6 s.
    const Handle<Object> lasting = make([](Object& object) { object.add<SelfDestruct>().selfdestruct_in = 0; });
    wait(0.9);
    EXPECT_TRUE(brief);
    wait(0.2);
    EXPECT_FALSE(brief);
    wait(5);
    EXPECT_TRUE(lasting);
}

TEST_F(Effects, SelfDeactivateCountsFromTheLatestShowing) {
    Object& object = make([](Object& built) { built.add<SelfDeactivate>(); });
    wait(3);
    // Hiding and showing starts the count of about 4 s again. Without that the object would go 1 s
    // after this point, and the check at 3.9 s would fail.
    object.setActive(false);
    object.setActive(true);
    wait(3.9);
    EXPECT_TRUE(object.activeSelf());
    wait(0.2);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(Effects, ADimLayerFadesInShieldsUntilFadedOffAndSkipsTheFadeInAPause) {
    Object& layer = make([](Object& built) {
        built.touchTarget = true;
        built.add<Image>();
        built.add<ShadowAlpha>();
    });
    const Color& color = layer.get<Image>()->color;
    EXPECT_EQ(color.a, 0);
    wait(0.4);
    // The fade ends exactly on 0.6, with no rounding left over, so plain equality holds.
    EXPECT_EQ(color.a, 0.6f);

    layer.get<ShadowAlpha>()->FadeOff();
    // FadeOff works at once: no frame passes before the alpha is 0 and touches go through again.
    EXPECT_EQ(color.a, 0);
    EXPECT_FALSE(layer.touchTarget);

    // At a time scale of 0 a fade would never advance, so showing the layer again must set the
    // full alpha straight away.
    engine().time().scale = 0;
    layer.setActive(false);
    layer.setActive(true);
    EXPECT_EQ(color.a, 0.6f);
    EXPECT_TRUE(layer.touchTarget);
}

TEST_F(Effects, ShowWithDelayRunsOnThroughAPause) {
    engine().time().scale = 0;
    const Object& window = make([](Object& built) { built.add<ShowWithDelay>().objects = {built.addChild("late")}; });
    // The delay of about 2 s runs on unscaled time, so it ends although the scale is 0.
    wait(1.9);
    EXPECT_FALSE(window.child("late")->activeSelf());
    wait(0.2);
    EXPECT_TRUE(window.child("late")->activeSelf());
}

TEST_F(Effects, ScaleOnStartShrinksForATallScreenAndKeepsUnderTheNotch) {
    const Object& parts = make([](Object& built) {
        auto& fit = built.add<ScaleOnStart>();
        fit.top = built.addChild("top");
        fit.center = built.addChild("center");
    });
    step();
    EXPECT_NEAR(parts.child("center")->transform.localScale.x, 0.8013f, 1e-3f);
    // The part's own top edge is 10 up, and the safe area ends at 9.
    EXPECT_NEAR(parts.child("top")->transform.localToWorld().point({0, 10}).y, 9, 1e-3f);
}

TEST_F(Effects, ChangeColorRecoloursAndRestartsOnlyTheListedParticles) {
    const Object& effect = make([](Object& built) {
        // Neither system plays by itself, so a listed one that plays afterwards was started by the
        // colour change.
        for (const char* name : {"listed", "other"})
            built.addChild(name).add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
        built.add<ChangeColor>().whatPSToChangeColors = {built.child("listed")};
    });
    const ParticleSystem& listed = *effect.child("listed")->get<ParticleSystem>();
    effect.get<ChangeColor>()->DoChangeColor("purple");
    EXPECT_EQ(listed.startColor, (Color{1, 0, 1, 1}));
    EXPECT_TRUE(listed.isPlaying());
    EXPECT_EQ(effect.child("other")->get<ParticleSystem>()->startColor, kWhite);
    effect.get<ChangeColor>()->DoChangeColor("grey");
    // Grey gives white, so the purple from the call before must not linger.
    EXPECT_EQ(listed.startColor, kWhite);
}

}  // namespace
}  // namespace qx
