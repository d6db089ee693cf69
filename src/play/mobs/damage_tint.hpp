#pragma once

#include <algorithm>

#include "platform/scene/object.hpp"
#include "platform/view/sprite_renderer.hpp"

namespace qx {

/// The white flash of a hit, which fades from all the sprites of an object.
struct DamageTint {
    float damageFadeSpeed;  ///< Alpha lost each second.
    Color damageColor{1, 0, 0, 0};

    void flash(float strength) { damageColor = kWhite.withAlpha(strength); }

    void fade(const Object& object, float deltaTime) {
        if (damageColor.a <= 0) return;
        damageColor.a = std::clamp(damageColor.a - damageFadeSpeed * deltaTime, 0.f, 1.f);
        write(object);
    }

    void write(const Object& object) const {
        object.forEach<SpriteRenderer>([this](SpriteRenderer& part) { part._Tint = damageColor; }, Search::All);
    }
};

}  // namespace qx
