/*
 * Checks which waits and tweens end for which reasons, and what tweens write to their targets.
 * Time moves in steps of a sixtieth of a second, so a test can disturb the work just before it is
 * due. kill() and complete() find tweens by their target, and a punch leaves the stored scale
 * alone and shows only in what is drawn.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "support/probe.hpp"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(Waiting, EachKindEndsOnlyForItsOwnReasons) {
    // Time scale 0 holds back everything here but the delayed call. That call goes with the tweens
    // under killAll(), yet killing by component and transform leaves it, so its owner is not its
    // target. Hiding stops the routine alone.
    const struct {
        const char* name;
        void (*disturb)(Component&);
        Events survivors;
    } cases[] = {
        {"pause", [](Component& c) { c.engine().time().scale = 0; }, {"delayed"}},
        {"kill all", [](Component& c) { tween::killAll(c.engine()); }, {"routine", "call"}},
        {"hide", [](Component& c) { c.object().setActive(false); }, {"delayed", "tween", "call"}},
        {"stop routines", [](Component& c) { c.routines().stopAll(); }, {"delayed", "tween", "call"}},
        {"cancel by name", [](Component& c) { c.cancelInvoke("call"); }, {"delayed", "tween", "routine"}},
        {"cancel another", [](Component& c) { c.cancelInvoke("other"); }, {"delayed", "tween", "routine", "call"}},
        {"kill the owner's",
         [](Component& c) { tween::kill(c.transform()), tween::kill(c); },
         {"delayed", "routine", "call"}},
    };
    for (const auto& each : cases) {
        Events ran;
        Headless game;
        auto& owner = game.engine().world().addChild().add<Component>();
        owner.routines().after(0.5f, [&] { ran.emplace_back("routine"); });
        owner.invoke("call", 0.5f, [&] { ran.emplace_back("call"); });
        tween::delayedCall(owner, 0.5f, [&] { ran.emplace_back("delayed"); });
        tween::scale(owner.transform(), 2, 0.5f).onComplete([&] { ran.emplace_back("tween"); });

        // Half a second is 30 steps, so the disturbance falls between step 29 and the due one.
        game.step(29);
        EXPECT_TRUE(ran.empty()) << each.name;
        each.disturb(owner);
        game.step();
        EXPECT_THAT(ran, UnorderedElementsAreArray(each.survivors)) << each.name;
        // Catches what comes late or a second time.
        game.wait(1);
        EXPECT_EQ(ran.size(), each.survivors.size()) << each.name;
    }
}

class Tweens : public testing::Test {
protected:
    Headless game;
    Object& object = game.engine().world().addChild();
    Transform& transform = object.transform;
};

TEST_F(Tweens, TheStartIsReadAfterTheDelayAndTheEndIsExact) {
    tween::localMoveX(transform, 0.7f, 1).delay(0.5f).ease(Ease::Linear);
    game.wait(0.25);
    transform.localPosition.x = 100.7f;
    game.wait(0.2);
    EXPECT_EQ(transform.localPosition.x, 100.7f);
    // Half of the one-second move is now done, counted from the 100.7 set during the delay: (100.7
    // + 0.7) / 2 = 50.7.
    game.wait(0.55);
    EXPECT_NEAR(transform.localPosition.x, 50.7f, 0.01f);
    game.wait(0.5);
    EXPECT_EQ(transform.localPosition.x, 0.7f);

    // Negative times count as none: the move ends at the next step.
    tween::localMoveX(transform, 5, -1).delay(-1);
    game.step();
    EXPECT_EQ(transform.localPosition.x, 5);
}

TEST_F(Tweens, OfTwoOnOnePropertyTheLaterWritesLastAndBothComplete) {
    Events done;
    tween::localMoveX(transform, 10, 1).onComplete([&] { done.emplace_back("long"); });
    tween::localMoveX(transform, -10, 0.5f).onComplete([&] { done.emplace_back("short"); });
    game.wait(0.5);
    // The later tween writes over the earlier one while both run. Once it is done, the long one
    // carries on to 10.
    EXPECT_EQ(transform.localPosition.x, -10);
    game.wait(0.5);
    EXPECT_EQ(transform.localPosition.x, 10);
    EXPECT_THAT(done, ElementsAre("short", "long"));
}

TEST_F(Tweens, OverlappingPunchesAddUpAndLeaveNoDrift) {
    const auto drawnScale = [this] { return transform.drawnToParent().x.x; };
    tween::punchScale(transform, Vec2(0.5f), 1, 1);
    tween::punchScale(transform, Vec2(0.5f), 1, 1).delay(0.05f);
    game.wait(0.35);
    // Two punches of 0.5 come close to 1 + 0.5 + 0.5 = 2, while the stored scale stays 1.
    EXPECT_GT(drawnScale(), 1.9f);
    EXPECT_EQ(transform.localScale, Vec2(1));
    game.wait(1);
    EXPECT_EQ(drawnScale(), 1);

    // The plus signs turn the lambdas into function pointers of one type, which the list needs.
    for (const auto cutShort : {+[](Transform& t) { tween::kill(t); }, +[](Transform& t) { tween::complete(t); }}) {
        tween::punchScale(transform, Vec2(0.5f), 1);
        tween::shakePosition(transform, {});
        game.wait(0.3);
        cutShort(transform);
        EXPECT_EQ(drawnScale(), 1);
        EXPECT_EQ(transform.drawnToParent().origin, Vec2(0));
    }
}

TEST_F(Tweens, AnObjectItsTransformAndItsRendererAreSeparateTargets) {
    auto& renderer = object.add<SpriteRenderer>();
    tween::fade(object, 0, 1);
    tween::fade(renderer, 0, 1);
    tween::scale(transform, 3, 1).delay(5);

    tween::kill(object);
    // Skips the five-second delay as well and puts the scale at its end value.
    tween::complete(transform);
    EXPECT_EQ(transform.localScale, Vec2(3));
    EXPECT_FALSE(tween::isTweening(transform));
    game.wait(1);
    EXPECT_EQ(object.color.a, 1);
    EXPECT_EQ(renderer.color.a, 0);
}

TEST_F(Tweens, KillAllInACallbackEndsWhatWasDueButNotWhatItStartsAfterwards) {
    Events ran;
    tween::delayedCall(object, 0.1f, [&] {
        // The second call is due in this same step and goes too; the one added next is not
        // affected.
        tween::killAll(game.engine());
        tween::delayedCall(object, 0, [&] { ran.emplace_back("afterwards"); });
    });
    tween::delayedCall(object, 0.1f, [&] { ran.emplace_back("due"); });
    game.wait(1);
    EXPECT_THAT(ran, ElementsAre("afterwards"));
}

}  // namespace
}  // namespace qx
