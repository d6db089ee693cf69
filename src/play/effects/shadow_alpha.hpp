#pragma once

#include "platform/base/color.hpp"
#include "platform/ui/image.hpp"

namespace qx {

/// A dim layer: fades the image of its object in whenever that is shown.
class ShadowAlpha : public Component {
public:
    /// Every fade starts from this colour.
    Color color{0, 0, 0, 0};
    float fade = 0.6f;
    float fadeTime = 0.33f;

    /// The object stays active, but takes no touches until it is shown anew.
    void FadeOff();

    void onCreate() override;
    void onEnable() override;

private:
    void fadeTo(float alpha);

    Handle<Image> bgImg_;
    bool shields_ = false;  ///< Whether the layer was built as a touch target.
};

}  // namespace qx
