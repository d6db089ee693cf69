#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/clip.hpp"
#include "platform/view/paint.hpp"
#include "play/mobs/actor_animation.hpp"

namespace qx::looks {

/// One design unit of a drawing, in cells.
inline constexpr float kUnit = 1 / kDesignUnitsPerWorldUnit;

/// How long merging blocks take to rush together.
inline constexpr float kMergePull = 0.14f;

namespace state = actor_animation;

/// Writes a clip track by track. Offsets are in design units and turns in degrees, anticlockwise.
class Motion {
public:
    static Motion loop(std::string_view name, float length);
    /// Plays once and goes on to `next`; without one the last pose holds.
    static Motion once(std::string_view name, float length, std::string_view next = {});

    Motion& keys(std::string_view part, Channel channel, std::vector<Key> keys, float lag = 0);
    /// Swings by `amount` to either side of rest, `beats` times a clip. A scale's amount is a fraction.
    Motion& swing(std::string_view part, Channel channel, float amount, int beats = 1, float lag = 0);
    /// Goes from rest to `amount` and back, `beats` times a clip, landing hard.
    Motion& hop(std::string_view part, Channel channel, float amount, int beats = 1, float lag = 0);
    /// Scales the height by the keys and the width against it, which keeps the volume.
    Motion& squash(std::string_view part, std::vector<Key> heights);
    /// A squash that swings.
    Motion& breathe(std::string_view part, float amount, int beats = 1, float lag = 0);
    Motion& hold(std::string_view part, Channel channel, float value);
    /// Turns evenly by that many degrees a clip.
    Motion& spin(std::string_view part, float angle);
    Motion& blend(float seconds);

    float length() const { return clip_.length; }
    operator Clip() const { return clip_; }

private:
    Clip clip_;
};

/// An overlay that swaps the parts "eyes" and "blink" for a moment in every period.
Clip blinking(float period);

/// The states of a block: its own, "Stay" first, and those for being lifted, slid in and put in place.
AnimationSet blockAnimations(std::vector<Clip> own);

}  // namespace qx::looks
