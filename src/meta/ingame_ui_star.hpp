#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

/// One star of the HUD or of a map button. On the map it has no bar, and may lack effects.
class IngameUiStar : public Component {
public:
    static constexpr std::string_view kAdd = "add";
    static constexpr std::string_view kRemove = "remove";

    int starNo = 1;
    Handle<Object> barBg;
    Handle<Object> bar;
    Handle<Object> greyStar;
    Handle<Object> yellowStar;
    Handle<Object> addEffect;
    Handle<Object> removeEffect;
    Handle<Object> addSomeEffect;

    /// Back to an unearned star without a bar.
    void DisableEffects();
    /// Shows `star` stars earned, and `current` of the `needed` points towards the next.
    void SetStar(int star, float current, float needed);
    void AddEffect(std::string_view effect);
    /// Star points have arrived.
    void AnimateStar();
};

}  // namespace qx
