#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/scene/component.hpp"

namespace qx {

class Label;
class LevelScreens;
class SpriteRenderer;

/// The sign that shows the slot machine's prize during the intro.
class BonusIngame final : public Component {
public:
    /// By bonusPictureIndex.
    std::vector<Sprite> prizeSprites;
    Handle<SpriteRenderer> prizeImage;
    Handle<Label> prizeText;

    /// Shows the sign, unless there is no bonus.
    void SetupBonus(std::string_view bonus);
    /// Hands over to the HUD's icon.
    void EndAnimation(LevelScreens& screens);
};

}  // namespace qx
