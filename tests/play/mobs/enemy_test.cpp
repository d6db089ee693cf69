/*
 * Checks how a single mob looks: its life bar, its animation states and the flash of a hit. The
 * mob has 20 life, stands in a quiet level and neither moves nor attacks, so the changes seen come
 * from the test's own calls.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

class MobActor : public testing::Test, protected LevelFixture {
protected:
    // The comma makes the level start before the mob is put into it. `bar` is taken from this mob
    // and must stay below it.
    Enemy& mob = (startQuiet(), putStillMob(4, 2, 20));
    HpBarControll& bar = *mob.hpBar->get<HpBarControll>();

    float front() const { return bar.hpBar->transform.localScale.x; }
    float back() const { return bar.hpBarBack->transform.localScale.x; }
};

TEST_F(MobActor, TheBarShowsOnceItIsHurtAndItsBackTrailsUnlessToldNotTo) {
    EXPECT_FALSE(mob.hpBar->activeSelf());
    mob.showWhiteLife = false;
    mob.setLife(15);
    EXPECT_TRUE(mob.hpBar->activeSelf());
    // 15 of 20 is 0.75, and the back is there at once. The next hit trails although the flag is
    // not touched again: the back still shows 0.75 after 0.2 s, and 5 / 20 = 0.25 after 0.4 s.
    EXPECT_EQ(back(), 0.75f);

    mob.setLife(5);
    wait(0.2);
    EXPECT_EQ(front(), 0.25f);
    EXPECT_EQ(back(), 0.75f);
    wait(0.2);
    EXPECT_EQ(back(), 0.25f);
}

TEST_F(MobActor, TheBarNeverDrawsBelowEmpty) {
    mob.setLife(-8);
    wait(0.5);
    EXPECT_EQ(front(), 0);
    EXPECT_EQ(back(), 0);
}

TEST_F(MobActor, AFlinchReturnsToWhatItInterruptedAndAWalkEndsInStanding) {
    const Animator& animator = *mob.object().get<Animator>();
    mob.ChangeAnimation("Walk", 1);
    mob.ChangeAnimationDeath();
    EXPECT_EQ(animator.state(), "Death");
    wait(0.3);
    EXPECT_EQ(animator.state(), "Walk");
    EXPECT_TRUE(mob.nowMoving);
    // Together with the 0.3 s above this passes the end of the walk.
    wait(0.75);
    EXPECT_EQ(animator.state(), "Stay");
    EXPECT_FALSE(mob.nowMoving);
}

TEST_F(MobActor, AHitsFlashFadesInAThirdOfASecond) {
    const SpriteRenderer& part = *mob.object().find<SpriteRenderer>();
    mob.PlayDamageAnim();
    // Half of the fade. Eleven more steps end just past the whole of it.
    step(10);
    EXPECT_NEAR(part._Tint.a, 0.5f, 0.01f);
    step(11);
    EXPECT_EQ(part._Tint.a, 0);
}

}  // namespace
}  // namespace qx
