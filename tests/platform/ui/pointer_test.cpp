/*
 * Plays touches into a headless game and checks who receives them: a button, the scroll view
 * around it, or the field behind the canvas. The fixture's buttons write their names into clicks,
 * so a test reads there what a tap or drag has set off. The last test uses no touch; it moves a
 * collider by hand and steps the game to see which others its trigger reports.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/input/physics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_view.hpp"
#include "support/probe.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

/// A scroll view in the middle of the screen, with a button in view and one far down.
class Pointer : public testing::Test {
protected:
    Pointer() {
        Object& viewport = canvas.addChild();
        viewport.transform.size = {800, 800};
        view = &viewport.add<ScrollView>(4000.f);
        // The viewport shows 800 of the 4000 units of content. A centre at -400 falls on the
        // middle of the screen, while -1000 lies 600 below it, outside the viewport.
        for (const auto& [name, y] : {std::pair{"near", -400.f}, {"far", -1000.f}}) {
            Object& object = view->content().addChild();
            object.transform.size = {300, 300};
            object.transform.localPosition.y = y;
            object.add<Button>(name, [this, clicked = name] { clicks.emplace_back(clicked); });
        }
    }

    Object& addShield() {
        Object& shield = canvas.addChild();
        shield.transform.stretch();
        shield.touchTarget = true;
        return shield;
    }

    // Declared before the game and so destroyed after it, since the button callbacks write here.
    Events clicks;
    Headless game{{.size = {1080, 1920}}};
    Object& canvas = game.engine().canvas().object();
    ScrollView* view;
    const Vec2 middle{540, 960};
};

TEST_F(Pointer, ADragThatStartsOnAButtonScrollsAndGlidesInsteadOfClicking) {
    game.drag(middle, middle + Vec2(0, 10), 0.2);
    EXPECT_THAT(clicks, ElementsAre("near"));
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);

    // The content can travel 4000 - 800 = 3200 units, so a drag of 320 takes the position from 1
    // to about 0.9.
    game.drag(middle, middle + Vec2(0, 320), 0.2);
    const float released = view->verticalNormalizedPosition();
    EXPECT_NEAR(released, 0.9, 0.02);
    game.wait(5);
    EXPECT_LT(view->verticalNormalizedPosition(), released - 0.05f);
    EXPECT_FALSE(view->gliding());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Pointer, WhatIsClippedOrCoveredTakesNoTouch) {
    game.tapAt(middle - Vec2(0, 600));
    Object& shield = addShield();
    game.tapAt(middle);
    EXPECT_THROW(game.tap("near"), DriveError);
    EXPECT_TRUE(clicks.empty());

    shield.touchTarget = false;
    game.engine().time().scale = 0;
    game.tap("far");
    EXPECT_THAT(clicks, ElementsAre("far"));
}

TEST_F(Pointer, ATouchBelongsToWhereItBeganUntilItsRelease) {
    const auto fieldPhase = [this] {
        return game.engine().touch() ? std::optional(game.engine().touch()->phase) : std::nullopt;
    };
    // This corner is outside the viewport, so the touch goes to the field and stays there when the
    // shield is laid over it.
    game.touch(TouchPhase::Began, {10, 10});
    addShield();
    game.touch(TouchPhase::Moved, middle);
    EXPECT_EQ(fieldPhase(), TouchPhase::Moved);
    game.engine().setFocus(false);
    game.step();
    EXPECT_EQ(fieldPhase(), TouchPhase::Cancelled);

    game.touch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(fieldPhase(), std::nullopt);
}

TEST(Contacts, AFastTriggerMeetsEachColliderOnceInOrderUntilItIsDestroyed) {
    Headless game;
    Object& world = game.engine().world();
    for (const auto& [name, place] : {std::pair{"third", Vec2(0, 6)},
                                      {"first", {0, 2}},
                                      {"beside", {2, 3}},
                                      {"second", {0, 4}},
                                      {"fourth", {0, 8}}})
        world.addChild(name).add<Collider>(Vec2(1)).transform().localPosition = place;

    Events met;
    Object& ball = world.addChild("ball");
    ball.add<Collider>(Vec2(1)).setTrigger([&](Collider& other, Vec2 position) {
        met.push_back(other.object().name);
        EXPECT_NEAR(position.y, other.transform().position().y - 1, 1e-4);
        if (met.size() == 3) ball.destroy();
    });
    // Boxes touch when their centres are 1 apart. The step to 3.5 meets first at 1 and second at
    // 3, the one to 3.6 still overlaps second without a new report, and the jump to 20 meets third
    // at 5, where the ball is destroyed before it reaches fourth.
    for (const float y : {3.5f, 3.6f, 20.f}) {
        ball.transform.localPosition.y = y;
        game.step();
    }
    EXPECT_THAT(met, ElementsAre("first", "second", "third"));
}

}  // namespace
}  // namespace qx
