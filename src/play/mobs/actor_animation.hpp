#pragma once

#include <string_view>

/// The triggers that the animators of mobs, boss segments and blocks know.
namespace qx::actor_animation {

inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kStay = "Stay";
inline constexpr std::string_view kAttack = "Attack";
/// A short flinch, not the end of the actor.
inline constexpr std::string_view kDeath = "Death";
/// A mob's greeting in the intro's parade.
inline constexpr std::string_view kStart = "Start";

/// A queue block under the finger.
inline constexpr std::string_view kLift = "Lift";
/// A dropped block on its way up the field.
inline constexpr std::string_view kSlide = "Slide";
/// A block that is put straight into its cell.
inline constexpr std::string_view kAppear = "Appear";

}  // namespace qx::actor_animation
