/*
 * Keeps a mob's life and health bar in step, and turns requests for movement and animation into
 * tweens and animator triggers. Timed animations end through delayed calls: one returns the mob to
 * "Stay", the other ends a flinch. During a flinch currentAnimation is "Death" while wasAnimation_
 * keeps what to go back to.
 */
#include "play/mobs/enemy.hpp"

#include "platform/animation/animator.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/hp_bar_controll.hpp"

namespace qx {
namespace {

constexpr float kHpBarWorldScale = 0.8f;
constexpr float kFlinchTime = 0.25f;

}  // namespace

void Enemy::onCreate() {
    animator_ = object().get<Animator>();
}

void Enemy::setLife(float value) {
    life_ = value;
    if (hpBar) {
        hpBar->setActive(life_ != maxLife_);
        hpBar->get<HpBarControll>()->DoHp(life_, maxLife_, showWhiteLife);
    }
    showWhiteLife = true;
}

// The maximum is stored first, so that setLife() sees a full life and hides the bar.
void Enemy::setMaxLife(float value) {
    maxLife_ = value;
    setLife(value);
}

void Enemy::ScaleHp() {
    // Dividing cancels the mob's own scale: at 0.5 the bar gets 1.6, and 1.6 * 0.5 is 0.8 again.
    // Call it anew when the mob's scale changes.
    if (hpBar) hpBar->transform.localScale = kHpBarWorldScale / transform().localScale;
}

Tween Enemy::moveTo(Vec2 position, float duration) {
    move_.kill();
    move_ = tween::move(transform(), position, duration);
    return move_;
}

void Enemy::walkTo(Vec2 position, float duration) {
    ChangeAnimation(actor_animation::kWalk, duration);
    moveTo(position, duration).ease(moveEase());
}

void Enemy::ChangeAnimation(std::string_view toWhat, float timeToStay) {
    if (!isAnimatiable()) return;
    delayCallTween_.kill();
    delayCallDeathTween_.kill();
    const bool flinching = currentAnimation == actor_animation::kDeath;
    if (wasAnimation_ != toWhat) {
        if (!flinching) animator_->setTrigger(toWhat);
        currentAnimation = wasAnimation_ = toWhat;
        nowMoving = toWhat == actor_animation::kWalk;
    }
    // The timer is set even if the animation is unchanged, so a repeated walk extends the walking.
    // The extra 0.01 s lets a move of the same length finish first.
    if (timeToStay > 0)
        delayCallTween_ = tween::delayedCall(*this, timeToStay + 0.01f, [this] { ChangeAnimationStay(); });
    tint_.write(object());
}

void Enemy::ChangeAnimationStay() {
    ChangeAnimation(actor_animation::kStay);
}

void Enemy::strike() {
    // ChangeAnimation() fires no trigger for a repeated request, so a second blow in a row needs
    // its own.
    if (currentAnimation == actor_animation::kAttack) animator_->setTrigger(currentAnimation);
    ChangeAnimation(actor_animation::kAttack);
}

void Enemy::ChangeAnimationDeath() {
    if (!isAnimatiable()) return;
    delayCallDeathTween_.kill();
    delayCallDeathTween_ = tween::delayedCall(*this, kFlinchTime, [this] { ChangeAnimationDeathBack(); });
    // A hit during a flinch only restarts the 0.25 s. Going on would store "Death" in
    // wasAnimation_ and lose the animation to return to.
    if (currentAnimation == actor_animation::kDeath) return;
    wasAnimation_ = currentAnimation;
    currentAnimation = actor_animation::kDeath;
    animator_->setTrigger(actor_animation::kDeath);
}

void Enemy::ChangeAnimationDeathBack() {
    currentAnimation = wasAnimation_;
    // The name is still empty if the mob was hit before any animation was asked for.
    if (isAnimatiable() && !currentAnimation.empty()) animator_->setTrigger(currentAnimation);
}

}  // namespace qx
