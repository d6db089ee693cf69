#pragma once

#include <optional>

#include "meta/experience/reward_icons.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class Label;
class MetaScreens;
class ParticleSystem;

/// One rung of the ladder: an experience level and its reward.
class LevelUpCube : public Component {
public:
    /// The screens must outlive the rung.
    explicit LevelUpCube(MetaScreens& screens) : screens_(screens) {}

    int no = 0;
    /// The crown at the top has none of the parts below.
    bool isCrown = false;
    Handle<Label> levelNoTxt;
    RewardIcons icons;
    Handle<Image> bar;
    Handle<Object> coins;        ///< Holds the label of a gold reward.
    Handle<Object> nowSelected;  ///< Marks the chosen picture.
    Handle<ParticleSystem> pt;

    /// Draws the rung, and shows or hides it.
    void Init(bool setactive);
    /// Where it rests, once it has been drawn.
    Vec2 home() const { return *savedPosition_; }
    /// Chooses the rung's picture, if it has one.
    void OnClick();
    /// Drops in, after the rungs below.
    void SmallAnimation();
    /// Drops in last, as the current rung.
    void AnimateCube();

private:
    void ActuallyAnimSmall() { drop(1); }
    void ActuallyAnim() { drop(0.6f); }
    void drop(float duration);

    MetaScreens& screens_;
    /// Taken once, before the rung has ever moved.
    std::optional<Vec2> savedPosition_;
};

}  // namespace qx
