#pragma once

#include "platform/scene/object.hpp"

namespace qx {

/// For a part that the scene may leave out.
inline void showIfPresent(const Handle<Object>& part, bool shown) {
    if (part) part->setActive(shown);
}

/// Shows an effect and starts all its particles over. An absent one is skipped.
void playEffect(const Handle<Object>& effect);

}  // namespace qx
