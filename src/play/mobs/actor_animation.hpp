#pragma once

#include <string_view>

/// The triggers that the animators of mobs, boss segments, towers and balls know.
namespace qx::actor_animation {

inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kStay = "Stay";
inline constexpr std::string_view kAttack = "Attack";
/// A short flinch, not the end of the actor.
inline constexpr std::string_view kDeath = "Death";
/// A mob's greeting in the intro's parade.
inline constexpr std::string_view kStart = "Start";

}  // namespace qx::actor_animation
