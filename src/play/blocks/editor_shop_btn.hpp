#pragma once

#include "platform/scene/component.hpp"

namespace qx {

class Level;

/// The hot-spot over the booster slot. Its object has a collider.
class EditorShopBtn final : public Component {
public:
    bool touchable = true;

    /// Opens the shop, if the level has one and the player owns no booster.
    void ShowShop(const Level& level) const;
};

}  // namespace qx
