#pragma once

#include <optional>

#include "platform/graphics/sprite.hpp"
#include "platform/view/graphic.hpp"

namespace qx {

/// Draws a sprite over its object's rectangle, nine-sliced if the sprite has borders, or flat colour without one.
/// An object without a size takes the sprite's when the image is added.
class Image : public Graphic {
public:
    explicit Image(Sprite picture = nullptr) : sprite(picture) {}

    Sprite sprite;
    std::optional<Color> bottomColor;  ///< Makes a vertical gradient of the colour.
    float fillAmount = 1;              ///< The part that is shown, from the left.
    float borderScale = 1;             ///< Local units a design unit of the slice borders.
    bool preserveAspect = false;
    bool additive = false;

    void onAttach() override;
    void draw(const DrawContext& context) override;
};

}  // namespace qx
