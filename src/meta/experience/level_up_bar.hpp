#pragma once

#include "meta/experience/reward_icons.hpp"
#include "platform/scene/object.hpp"
#include "platform/time/tween.hpp"

namespace qx {

class Label;
class ParticleSystem;

/// Shows the experience level, the progress within it and the chosen picture. It only shows: experience and its gold
/// are granted by Progress::addExperience, so nothing depends on an animation running to its end.
class LevelUpBar : public Component {
public:
    static constexpr int kFullWidth = 640;
    /// Stands for the player's present total.
    static constexpr int kPresent = -1;

    Handle<Label> levelNoTxt;
    Handle<Label> exptxt;
    Handle<Object> bar;  ///< The fill.
    RewardIcons icons;
    Handle<Object> newObj;  ///< The badge of a new level.
    Handle<Object> plusT;   ///< The "+N" that pops up.
    Handle<ParticleSystem> pt;
    int currentExp = 0;  ///< The total that it shows.
    float startScale = 0.7f;

    void Init(bool withAnimation = false, bool fromZero = false, int newExp = kPresent);
    /// Counts up so much more, but never past the player's total.
    void DoAnimation(int addingExp = kPresent);
    void OnTextUpdate(float f);

    void AnimateAppear();
    void AnimateDisappear();
    void AnimateLvlup();
    void SetScaleToZero();

private:
    void stopCounting();
    /// Runs the text and the fill on to a progress within a level, and returns how long that takes.
    float countTo(int level, int from, int to);
    void popUpGain(int amount);

    int expToTween_ = 0;
    Tween count_;
    /// While the bar fills up to a new level: the call that starts it over, and the total that it then runs to.
    Tween startOver_;
    int expAfterLevelUp_ = 0;
};

}  // namespace qx
