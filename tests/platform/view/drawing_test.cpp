/*
 * Checks what reaches the screen by reading results back as numbers. The sorting, clipping and ink
 * tests fill a DrawList and inspect its vertices, four to a quad; the text test measures a
 * finished layout against its box; the animation test steps a headless game and reads the pose
 * that the animator has written.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/text.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/sprite_renderer.hpp"

namespace qx {
namespace {

TEST(Drawing, LayersThenOrdersSortAGroupAsOneAndWhatIsOffScreenIsDropped) {
    Headless game;
    // Each sprite carries its expected place in its red channel.
    const auto sprite = [&](Object& parent, int place, Sorting sorting) -> Object& {
        auto& renderer = parent.addChild().add<SpriteRenderer>(game.engine().sprite("coin"));
        // The added half keeps rounding errors from pulling the value below its whole number:
        // place 3 is stored as 3.5 / 255 and reads back as 3.
        renderer.color.r = (static_cast<float>(place) + 0.5f) / 255;
        renderer.sorting = sorting;
        return renderer.object();
    };
    Object& world = game.engine().world();
    sprite(world, 5, {SortingLayer::Top, -9});
    sprite(world, 4, {SortingLayer::Blocks, 2});
    // The group sorts among its siblings with its own layer and order, so the Top layer of its two
    // children counts only between them. Both come before place 4, which has order 2 in the same
    // layer as the group's order 1.
    Object& group = world.addChild().add<SortingGroup>(SortingLayer::Blocks, 1).object();
    sprite(group, 3, {SortingLayer::Top, 99});
    sprite(group, 2, {SortingLayer::Top, 0});
    sprite(world, 1, {SortingLayer::BgTiles, 50});
    sprite(world, 0, {}).transform.localPosition.y = 11;

    DrawList list;
    game.engine().draw(list);
    std::vector<int> order;
    // One corner of each quad is enough, since a sprite has a single colour. Place 0 is missing
    // from the result because y = 11 puts it off screen.
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) order.push_back(list.vertices()[i].color.r);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST(Drawing, AClipCutsATurnedQuadToItsArea) {
    DrawList list;
    list.begin({100, 100}, kBlack);
    list.setClip({{35, 35}, {65, 65}});
    // A square on its tip with diagonals of 40, so its area is 40 * 40 / 2 = 800. The clip cuts a
    // triangle 10 wide and 5 high, an area of 25, from each of the four tips.
    list.add({.corners = {Vec2(50, 30), Vec2(70, 50), Vec2(50, 70), Vec2(30, 50)}});

    float area = 0;
    const auto vertices = list.vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 a = vertices[i].position;
        // The next corner wraps within its own quad: vertex 3 is followed by 0, and 7 by 4. The
        // cut shape has eight corners and needs more than one quad, so the signed areas are summed
        // over all of them.
        const Vec2 b = vertices[i / 4 * 4 + (i + 1) % 4].position;
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    EXPECT_NEAR(area, 800 - 4 * 25, 0.1);
}

TEST(Text, WrapsAndShrinksIntoItsBoxInEveryScript) {
    const Rect box{{0, 0}, {300, 130}};
    const struct {
        std::string_view text;
        bool shrinks;
    } cases[] = {
        {"One <#FF0000>two</color> three four", false},
        {"Donaudampfschifffahrtsgesellschaft", true},
        {"один два три один два три один два три один два три", true},
        {"关关关关关关关关关关", false},
    };
    for (const auto& each : cases) {
        TextLayout layout;
        layout.set(each.text, *bakedAssets().font("basic"), {.size = 50, .wrap = true}, box);
        EXPECT_TRUE(layout.complete()) << each.text;
        EXPECT_TRUE(box.contains(layout.bounds().min) && box.contains(layout.bounds().max)) << each.text;
        EXPECT_EQ(layout.fittedSize() < 50, each.shrinks) << each.text;
        if (!each.shrinks) {
            // More than 100 is higher than one line at size 50, so text that kept its size must
            // have wrapped. The Chinese case has no spaces and has to break between characters.
            EXPECT_GT(layout.bounds().size().y, 100) << each.text;
        }
    }
}

TEST(Animation, ATriggerFollowsItsParameterAndAClipHandsOverToTheNext) {
    const auto holding = [](float y) { return std::vector<Track>{{"arm", Channel::Y, {{0, y}}}}; };
    // Both transitions listen to the trigger "go", and the value of "count" decides between them.
    // Clip "one" names "rest" as its successor, while "two" names none.
    const AnimationSet set{.clips = {{"rest", 1, true, holding(0)},
                                     {"one", 0.5f, false, holding(1), "rest"},
                                     {"two", 0.5f, false, holding(2)}},
                           .initial = "rest",
                           .transitions = {{"go", "count", 1, "one"}, {"go", "count", 2, "two"}}};
    Headless game;
    Object& rig = game.engine().world().addChild();
    const Transform& arm = rig.addChild("arm").transform;
    auto& animator = rig.add<Animator>(set);

    animator.setInteger("count", 1);
    animator.setTrigger("go");
    game.wait(0.3);
    EXPECT_EQ(arm.pose.offset.y, 1);
    // The animated offset is kept in the pose, apart from the position that the transform reports.
    EXPECT_EQ(arm.position(), Vec2(0));
    // After 0.8 s in all, the 0.5 s of clip "one" are over and "rest" has taken its place.
    game.wait(0.5);
    EXPECT_EQ(animator.state(), "rest");

    animator.setInteger("count", 2);
    animator.setTrigger("go");
    game.wait(2);
    // Long after its 0.5 s, clip "two" still holds its last value because nothing follows it.
    EXPECT_EQ(arm.pose.offset.y, 2);

    // An unknown state is reported in the log and does not throw.
    animator.play("nonsense");
    EXPECT_THAT(game.logLines, testing::ElementsAre(testing::StartsWith("Missing")));
}

TEST(Drawing, InkBoundsHoldWhatIsDrawnOfTheShownParts) {
    Headless game;
    Object& actor = game.engine().world().addChild();
    actor.transform.localPosition = {1, -2};
    actor.transform.localScale = Vec2(1.5f);
    const auto part = [&](Vec2 at, bool flipped) -> Object& {
        Object& object = actor.addChild();
        object.transform.localPosition = at;
        object.transform.localRotation = 30;
        object.add<SpriteRenderer>(game.engine().sprite("coin")).flipX = flipped;
        return object;
    };
    part({-0.5f, 0}, false);
    part({0.8f, 0.3f}, true);
    // The inactive part lies far from the others, so counting it would stretch the bounds visibly.
    // It also adds no vertices, which leaves 8 for two sprites.
    part({9, 9}, false).setActive(false);

    DrawList list;
    game.engine().draw(list);
    ASSERT_EQ(list.vertices().size(), 8u);
    Rect drawn{list.vertices()[0].position, list.vertices()[0].position};
    for (const auto& vertex : list.vertices()) drawn = drawn.united({vertex.position, vertex.position});

    const Rect ink = inkBounds(actor).value();
    const Camera& camera = game.engine().camera();
    for (const auto& [expected, actual] :
         {std::pair(drawn.min, camera.worldToScreen(ink.min)), std::pair(drawn.max, camera.worldToScreen(ink.max))}) {
        EXPECT_NEAR(actual.x, expected.x, 0.5f);
        EXPECT_NEAR(actual.y, expected.y, 0.5f);
    }
    // An object with nothing to draw has no bounds at all, not an empty rectangle at its position.
    EXPECT_FALSE(inkBounds(game.engine().world().addChild()));
}

}  // namespace
}  // namespace qx
