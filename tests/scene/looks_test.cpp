
/*
 * Builds actors, blocks, shots and effects with the dress functions, outside any level, and checks
 * that they have the states, particles and lines that play relies on. The fixture loads an empty
 * scene into a headless game, each test adds dressed objects to its world, and triggers go to
 * their animators by state name. The outcome is then read from the game's log, or from opacity,
 * particles or line points after some game time has passed.
 */
#include <gmock/gmock.h>

#include "headless/headless.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/view/line_renderer.hpp"
#include "play/combat/aim.hpp"
#include "play/ids.hpp"
#include "play/mobs/actor_animation.hpp"
#include "scene/balance.hpp"
#include "scene/looks/block_looks.hpp"
#include "scene/looks/boss_looks.hpp"
#include "scene/looks/effect_looks.hpp"
#include "scene/looks/mob_looks.hpp"
#include "scene/looks/shot_looks.hpp"

namespace qx {
namespace {

using namespace actor_animation;

class Looks : public testing::Test {
protected:
    Looks() {
        game.engine().loadScene("looks", [](Engine&) {});
    }

    // The callback refers to the dress function and its arguments by reference, so it is good only
    // for as long as this call lasts.
    template <class Dress, class... Arguments>
    Object& dressed(Dress dress, Arguments... arguments) {
        return game.engine().world().addChild("look", [&](Object& object) { dress(object, arguments...); });
    }

    static void trigger(Object& actor, std::initializer_list<std::string_view> states) {
        for (const std::string_view state : states) actor.get<Animator>()->setTrigger(state);
    }

    // One system that still plays is enough. An effect without particle systems gives false too,
    // so a test for the end of an effect has to see true at its start first.
    static bool hasParticlesLeft(const Object& effect) {
        bool playing = false;
        effect.forEach<ParticleSystem>([&playing](ParticleSystem& particles) { playing |= particles.isPlaying(); });
        return playing;
    }

    Headless game;
};

TEST_F(Looks, EveryActorHasThePartsAndStatesThatPlayAsksFor) {
    for (int number = 1; number <= static_cast<int>(mob_id::kBasic.size()); ++number) {
        trigger(dressed(dressMob, number), {kStart, kWalk, kAttack, kDeath, kStay});
        dressed(dressDefeatedMob, number);
    }
    for (Object* part : {&dressed(dressBossHead), &dressed(dressBossSegment, 0), &dressed(dressBossTail)})
        trigger(*part, {kWalk, kAttack, kDeath, kStay});
    for (const balance::Tower& tower : balance::kTowers)
        trigger(dressed(dressBlock, block_kind::kTower, tower.color), {kLift, kSlide, kAppear, kAttack, kStay});
    trigger(dressed(dressBlock, block_kind::kTower, booster_id::kSuperTower), {kSlide, kAttack, kStay});
    for (const std::string_view ball : ball_id::kEvery)
        trigger(dressed(dressBlock, block_kind::kBall, ball), {kLift, kAttack, kStay});
    for (const std::string_view booster : booster_id::kEvery)
        trigger(dressed(dressBlock, block_kind::kSpecial, booster), {kLift, kStay});

    // The calls above check nothing themselves: the test rests on the log still being empty after
    // all of them.
    EXPECT_THAT(game.logLines, testing::IsEmpty());
}

TEST_F(Looks, AMobGetsItsOwnFaceBackAfterAFlinchThatNobodyEnds) {
    Object& mob = dressed(dressMob, 1);
    // Held by reference, so that the later checks read the opacity of that moment.
    const Pose& hurt = mob.descendant("hurt")->transform.pose;
    trigger(mob, {kDeath});
    EXPECT_EQ(hurt.opacity, 1);
    game.wait(0.6);
    EXPECT_EQ(hurt.opacity, 0);
}

TEST_F(Looks, EffectsAndHitsEndBeforeTheyAreRemoved) {
    // Goes through the effects by number, so one placed after BigSteam in the enumeration would
    // not be tried.
    for (int i = 0; i <= static_cast<int>(Effect::BigSteam); ++i) {
        const Object& effect = dressed(dressEffect, static_cast<Effect>(i));
        EXPECT_TRUE(hasParticlesLeft(effect)) << i;
        game.wait(kEffectLength);
        // StarTrail is the one effect that must still be playing after this time.
        EXPECT_EQ(hasParticlesLeft(effect), static_cast<Effect>(i) == Effect::StarTrail) << i;
    }
    std::vector<std::string_view> shooters{booster_id::kSuperTower, ball_id::kRed, ball_id::kYellow};
    for (const balance::Tower& tower : balance::kTowers) shooters.push_back(tower.color);
    for (const std::string_view color : shooters) {
        const Object& hit = dressed(dressShotHit, color);
        game.wait(1);
        EXPECT_FALSE(hasParticlesLeft(hit)) << color;
    }
}

TEST_F(Looks, ABeamRunsFromAboveItsTowerToTheTargetHoweverItIsTurned) {
    Object& shot = dressed(dressShot, color_id::kRed);
    shot.transform.localPosition = {2, 2};
    shot.transform.localRotation = -70;
    shot.transform.localScale = Vec2(1.5f);
    Aim::point(shot, {2, 1}, {6, 3});

    const std::vector<Vec2>& points = shot.find<LineRenderer>()->points;
    const Affine toWorld = shot.transform.localToWorld();
    // The line's points are local to a shot that stands at (2, 2), turned and enlarged, so they
    // are compared in world space. There the beam must start straight above the tower at (2, 1),
    // and end within 0.4 of the target.
    EXPECT_NEAR(toWorld.point(points.front()).x, 2, 1e-4);
    EXPECT_GT(toWorld.point(points.front()).y, 1);
    EXPECT_LT(distance(toWorld.point(points.back()), {6, 3}), 0.4);
}

}  // namespace
}  // namespace qx
