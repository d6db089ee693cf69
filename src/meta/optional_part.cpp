/*
 * Activates an effect object before calling play on its particle systems, and ignores a null
 * handle.
 */
#include "meta/optional_part.hpp"

#include "platform/animation/particle_system.hpp"

namespace qx {

void playEffect(const Handle<Object>& effect) {
    if (!effect) return;
    effect->setActive(true);
    effect->forEach<ParticleSystem>([](ParticleSystem& particles) { particles.play(); });
}

}  // namespace qx
