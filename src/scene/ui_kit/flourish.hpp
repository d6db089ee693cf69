#pragma once

#include "platform/animation/particle_system.hpp"
#include "scene/ui_kit/widgets.hpp"

/// Motion and light that keep a window alive. None of it stops for a pause or a change of screen.
namespace qx::kit {

// Each of these gives the object its Animator, so an object takes one of them. They return the object.

/// Springs up whenever it is shown.
Object& popIn(Object& object);
/// Grows out of nothing, so long after it is shown.
Object& appear(Object& object, float delay);
Object& pulse(Object& object, float amount = 0.04f, float period = 1.3f);
Object& bob(Object& object, float height = 10, float period = 2);
Object& sway(Object& object, float degrees = 5, float period = 2);
/// Clockwise.
Object& revolve(Object& object, float period);

Image& glow(Object& parent, Vec2 at, float size, Color color = kSunlight);
/// Slowly turning rays with a glow at their heart.
Object& sunburst(Object& parent, Vec2 at, float size, Color color = kSunlight);
/// Sparkles that come and go inside a box.
Object& twinkles(Object& parent, Vec2 at, Vec2 area, float perSecond = 3);
/// One throw of confetti whenever it is shown, and then a light fall from the top of the screen.
Object& confetti(Object& parent, Vec2 from);
/// Stars that fly apart when their particle system is played.
ParticleSettings starBurst(Engine& engine);
/// A hand that keeps tapping at a point.
Object& tappingHand(Object& parent, Vec2 at);

}  // namespace qx::kit
