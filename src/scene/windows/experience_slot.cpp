/*
 * Adds an empty group named "experience" at a given place.
 */
#include "scene/ui_kit/widgets.hpp"
#include "scene/windows/windows.hpp"

namespace qx {

Object& addExperienceSlot(Object& parent, Vec2 at) {
    return kit::group(parent, "experience", at);
}

}  // namespace qx
