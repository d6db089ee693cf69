/*
 * Drives a headless engine step by step and compares the hooks that probes hear, written to one
 * list, with the expected order. The tests cover when hooks run, what destruction takes with it,
 * and how many steps elapsed time yields. Objects may be made and destroyed inside a hook, but a
 * destroyed one stays reachable through its handle until the frame ends.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "support/probe.hpp"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifetime : public testing::Test {
protected:
    // Stands before the game so that it is destroyed after it, as the probes write here.
    Events events;
    Headless game;
    Engine& engine = game.engine();
    Object& world = engine.world();
};

TEST_F(Lifetime, EachStageTakesAllObjectsInOrderAndHiddenOnesWait) {
    Object* hidden = nullptr;
    engine.loadScene("Test", [&](Engine&) {
        world.addChild("root").add<Probe>(events);
        engine.canvas().object().addChild("window").add<Probe>(events);
        hidden = &world.addChild("hidden");
        hidden->add<Probe>(events);
        hidden->setActive(false);
    });
    game.step();
    // A stage runs through both objects before the next begins. The hidden one has not even been
    // created.
    EXPECT_THAT(events, ElementsAre("root.create", "window.create", "root.enable", "window.enable", "root.loaded",
                                    "window.loaded", "root.first", "window.first", "root.frame", "window.frame"));

    events.clear();
    hidden->setActive(true);
    // Creation is made up for inside setActive(), without waiting for a step.
    EXPECT_THAT(events, ElementsAre("hidden.create", "hidden.enable"));
}

TEST_F(Lifetime, ACopyIsWholeAndInPlaceBeforeItIsCreated) {
    bool checked = false;
    const Template recipe = engine.makeTemplate("pair", [&](Object& pair) {
        pair.add<Probe>(events).react = [&](std::string_view) {
            checked = pair.child("late") && pair.transform.position() == Vec2(3, 4);
        };
        // Added after the probe, so a copy that created its probe on the way would not have this
        // child yet.
        pair.addChild("late");
    });
    world.instantiate(recipe, {3, 4});
    EXPECT_TRUE(checked);
}

TEST_F(Lifetime, AnyHookMayDestroyItsObjectAndMakeOthers) {
    for (const std::string_view hook : {"create", "enable", "first", "frame", "disable"}) {
        SCOPED_TRACE(hook);
        const int objectsBefore = engine.scene().objectCount();
        Handle<Object> heir;
        const Handle<Object> parent = world.addChild("parent", [&](Object& made) {
            made.addChild("child").add<Probe>(events).react = [&](std::string_view heard) {
                if (heard != hook) return;
                made.destroy();
                heir = world.addChild("heir");
                // These join the world while the engine is still inside the hook.
                for (int i = 0; i < 100; ++i) heir->addChild().add<Probe>(events);
                heir->destroy();
            };
        });
        game.step();
        // For "disable" nothing has destroyed the parent so far. This does, and the hook then
        // calls destroy() on it a second time.
        if (parent) parent->destroy();
        game.step();
        EXPECT_FALSE(parent);
        EXPECT_FALSE(heir);
        EXPECT_EQ(engine.scene().objectCount(), objectsBefore);
    }
}

TEST_F(Lifetime, AHandleHoldsUntilTheEndOfTheFrameAndNeverFindsASuccessor) {
    const Handle<Probe> probe = world.addChild("a").add<Probe>(events);
    bool seenInTheSameFrame = false;
    tween::delayedCall(world, 0, [&] { probe->object().destroy(); });
    tween::delayedCall(world, 0, [&] { seenInTheSameFrame = static_cast<bool>(probe); });
    game.step();
    // Made before the handle is checked, since a handle that knew only a place could find this
    // probe there.
    world.addChild("b").add<Probe>(events);
    EXPECT_TRUE(seenInTheSameFrame);
    EXPECT_FALSE(probe);
}

TEST_F(Lifetime, PendingWorkDiesWithItsOwner) {
    Events ran;
    Probe& owner = world.addChild("parent").addChild("owner").add<Probe>(events);
    owner.routines().after(0.1f, [&] { ran.emplace_back("routine"); });
    owner.invoke("call", 0.1f, [&] { ran.emplace_back("call"); });
    tween::delayedCall(owner, 0.1f, [&] { ran.emplace_back("delayed"); });
    tween::move(owner.transform(), {1, 1}, 0.1f).onComplete([&] { ran.emplace_back("tween"); });
    tween::punchScale(owner.transform(), {1, 1}, 0.1f);
    game.step();
    // The owner goes with its parent, well before the 0.1 seconds are up.
    world.child("parent")->destroy();
    game.wait(1);
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Lifetime, AReloadReplacesAllButWhatIsKept) {
    int loads = 0;
    engine.loadScene("Test", [&](Engine&) {
        if (loads++ == 0) world.addChild("kept").add<Probe>(events).object().keepAcrossScenes();
        world.addChild("plain").add<Probe>(events);
    });
    game.step();
    events.clear();
    engine.reloadScene();
    game.step();
    // The reload waits until the frame has run. The kept object hears only "loaded" from it and is
    // neither disabled nor created again.
    EXPECT_THAT(events, ElementsAre("kept.frame", "plain.frame", "plain.disable", "plain.create", "plain.enable",
                                    "kept.loaded", "plain.loaded"));
}

TEST_F(Lifetime, ThePaceIsSixtyStepsASecondOnAnyDisplayAndAStallIsDropped) {
    for (const int rate : {30, 60, 90, 120, 144}) {
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) steps += engine.advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
    }
    // Thirty seconds would be 1800 steps. Had the rest been carried over, the ordinary frame after
    // this one would run more than one.
    EXPECT_LE(engine.advance(30), 4);
    EXPECT_EQ(engine.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace qx
