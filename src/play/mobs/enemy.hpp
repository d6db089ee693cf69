#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.hpp"
#include "platform/time/tween.hpp"
#include "play/mobs/damage_tint.hpp"

namespace qx {

class Animator;

/// Values of Enemy::attackType.
namespace attack_type {
inline constexpr std::string_view kBasic = "basic";
/// Dies in its first attack.
inline constexpr std::string_view kBomb = "bomb";
}  // namespace attack_type

/// A mob's pace, life and animation. It decides nothing: the level moves, hits and removes it.
class Enemy : public Component {
public:
    int id = 0;             ///< Its id in the grid.
    float tik = 0;          ///< Seconds since its last move or attack.
    bool moveHalf = false;  ///< Its next move only shuffles half a cell forward within its own cell.
    bool canMoveHalf = true;

    // Each `...Random` is the most that chance adds to its value.
    float moveRate = 0.5f;  ///< Seconds between moves.
    float moveRateRandom = 0.5f;
    float moveTime = 0.25f;  ///< Seconds that a move takes.
    float moveTimeRandom = 0.25f;
    bool moveLinearEase = false;
    float attackRate = 0.4f;  ///< Seconds between attacks.
    float attackRateRandom = 0.4f;
    float attack = 1;  ///< The life that an attack takes from a block.
    std::string attackType{attack_type::kBasic};

    /// Clear it to make the health bar's pale trail jump with the next change of life instead of following it.
    bool showWhiteLife = true;
    std::string currentAnimation;
    bool isDead = false;     ///< Its death has been counted.
    bool nowMoving = false;  ///< The animation last asked for is "Walk".
    Handle<Object> hpBar;
    Template remains = nullptr;  ///< Its dizzy likeness, which stands in for it from its death until the puff.

    float life() const { return life_; }
    /// The health bar shows while the life is not full.
    void setLife(float value);
    float maxLife() const { return maxLife_; }
    /// Also refills the life.
    void setMaxLife(float value);

    bool isBomb() const { return attackType == attack_type::kBomb; }
    Ease moveEase() const { return moveLinearEase ? Ease::Linear : Ease::OutSine; }

    /// Gives the health bar the same size on mobs of every size.
    void ScaleHp();
    /// Ends the move before it, which could outlast this one and drag the mob back.
    Tween moveTo(Vec2 position, float duration);
    /// The same at the mob's own gait, walking for as long as it takes.
    void walkTo(Vec2 position, float duration);

    /// With a positive `timeToStay` the mob returns to "Stay" after that long.
    void ChangeAnimation(std::string_view toWhat, float timeToStay = -1);
    void ChangeAnimationStay();
    /// Changes to "Attack" and shows the blow anew if it was attacking already.
    void strike();
    /// A flinch, after which it goes back to what it did.
    void ChangeAnimationDeath();
    void ChangeAnimationDeathBack();
    void PlayDamageAnim() { tint_.flash(1); }

    void onCreate() override;
    void onFrame(float deltaTime) override { tint_.fade(object(), deltaTime); }

private:
    bool isAnimatiable() const { return animator_ != nullptr; }

    float maxLife_ = 10;
    float life_ = 10;
    Animator* animator_ = nullptr;  ///< On the same object, if it has one.
    std::string wasAnimation_;      ///< The last one asked for; in a flinch, the one to go back to.
    Tween move_;
    Tween delayCallTween_;
    Tween delayCallDeathTween_;
    DamageTint tint_{.damageFadeSpeed = 3};
};

}  // namespace qx
