#pragma once

#include <string>
#include <string_view>

#include "platform/time/tween.hpp"
#include "play/mobs/damage_tint.hpp"

namespace qx {

class Animator;

/// The animation and the damage tint of the boss's head, its tail or one part of its body.
class BossSegmentAnimationOptions : public Component {
public:
    void _ChangeAnimation(std::string_view toWhat);
    /// A flinch, after which it goes back to what it did.
    void _ChangeAnimationDeath();
    void _ChangeAnimationDeathBack();
    void _DoDamageColor() { tint_.write(object()); }
    void flash(float strength) { tint_.flash(strength); }

    void onFirstFrame() override;
    void onFrame(float deltaTime) override { tint_.fade(object(), deltaTime); }

private:
    void trigger(std::string_view animation);

    std::string currentAnimation_;
    std::string wasAnimation_;  ///< The last one asked for; in a flinch, the one to go back to.
    Tween delayCallDeathTween_;
    Animator* animator_ = nullptr;  ///< On the same object.
    DamageTint tint_{.damageFadeSpeed = 2};
};

}  // namespace qx
