/*
 * Plays the animations of one boss part. Every change goes through trigger, which notes what is
 * playing and tells the animator; a flinch also notes what it interrupts and books the way back.
 */
#include "play/boss/boss_segment.hpp"

#include "platform/animation/animator.hpp"
#include "play/mobs/actor_animation.hpp"

namespace qx {

void BossSegmentAnimationOptions::onFirstFrame() {
    // The animator must be found before the walk is asked for, or the trigger would reach nothing.
    animator_ = object().get<Animator>();
    _ChangeAnimation(actor_animation::kWalk);
}

void BossSegmentAnimationOptions::_ChangeAnimation(std::string_view toWhat) {
    delayCallDeathTween_.kill();
    if (wasAnimation_ == toWhat) return;
    if (currentAnimation_ != actor_animation::kDeath) {
        trigger(toWhat);
        tween::delayedCall(*this, 0.2f, [this] { _DoDamageColor(); });
    }
    wasAnimation_ = toWhat;
}

void BossSegmentAnimationOptions::_ChangeAnimationDeath() {
    delayCallDeathTween_.kill();
    delayCallDeathTween_ = tween::delayedCall(*this, 0.2f, [this] { _ChangeAnimationDeathBack(); });
    // A second flinch only restarts the 0.2 s wait; going on would store the flinch itself as the
    // animation to return to.
    if (currentAnimation_ == actor_animation::kDeath) return;
    wasAnimation_ = currentAnimation_;
    trigger(actor_animation::kDeath);
}

void BossSegmentAnimationOptions::_ChangeAnimationDeathBack() {
    trigger(wasAnimation_);
}

void BossSegmentAnimationOptions::trigger(std::string_view animation) {
    currentAnimation_ = animation;
    if (animator_) animator_->setTrigger(animation);
}

}  // namespace qx
