#pragma once

#include <string_view>

#include "platform/animation/animator.hpp"

// For the many things that have one movement and no states.
namespace qx {

/// Gives the object an animator that plays the clip whenever it is shown. Clips are shared by name for the run, so
/// equal names must mean equal clips.
Animator& addClip(Object& object, const Clip& clip);

/// Eases from one value to the other and back within a period.
Track thereAndBack(std::string_view part, Channel channel, float from, float to, float period, float lag = 0);

}  // namespace qx
