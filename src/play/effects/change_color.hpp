#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// Lets one effect template be shown in the colour of any block.
class ChangeColor : public Component {
public:
    /// Each carries a particle system.
    std::vector<Handle<Object>> whatPSToChangeColors;

    /// Recolours the listed particle systems and plays them.
    void DoChangeColor(std::string_view stringColor);
    /// White for every block colour without a hue of its own.
    static Color ReturnColorFromString(std::string_view name);
};

}  // namespace qx
