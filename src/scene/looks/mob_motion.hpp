#pragma once

#include "platform/animation/clip.hpp"
#include "platform/graphics/sprite.hpp"

namespace qx::looks {

enum class Gait { March, Stomp, Flutter, Slide, Leap, Scuttle };

enum class Blow {
    Punch,  ///< Swings the right arm, and whatever it holds.
    Slam,   ///< Brings both arms down.
    Butt,   ///< Throws its whole body forward.
    Pinch,  ///< Snaps the claw on its left arm.
    Burst,  ///< Blows up.
};

struct MobManner {
    Gait gait;
    float stride;  ///< Seconds for a step with each foot.
    Blow blow;
};

// Besides the drawing's own parts, the clips move these.

/// Carries the whole drawing.
inline constexpr const char* kRig = "rig";
/// Carries all but the shadow and the feet, and stands on the ground.
inline constexpr const char* kTorso = "torso";
/// Carries "eyes", "blink" and "mouth", which "hurt" replaces.
inline constexpr const char* kFace = "face";
/// Flashes where a blow lands.
inline constexpr const char* kImpact = "impact";

/// The five clips and the overlays of a mob. Drawings name their parts alike ("arm-left", "top", "tail") and each
/// moves those it has. "Attack" strikes at its start and is wound up for the next blow after `attackInterval`.
AnimationSet mobAnimations(Sprite drawing, const MobManner& manner, float attackInterval);

/// One clip for every rig, which ends with nothing left to see.
AnimationSet defeatAnimation(float length);

}  // namespace qx::looks
