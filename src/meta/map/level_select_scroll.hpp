#pragma once

#include "meta/cloud_layer.hpp"

namespace qx {

class MetaScreens;
class ScrollView;

/// One of the two map windows: its scroll view, the clouds over its locked levels, and the parts that come and go with
/// the player's progress.
class LevelSelectScroll : public Component {
public:
    explicit LevelSelectScroll(MetaScreens& screens) : screens_(screens) {}

    Handle<ScrollView> scrollRect;
    /// They stand at the screen's lower corners and move a little faster than the map. The right one holds the clouds.
    Handle<Object> panelLeft;
    Handle<Object> panelRight;
    CloudLayer cloudLayer;

    Handle<Object> bossBack;   ///< Marks the next boss while it is locked,
    Handle<Object> bossFront;  ///< and once it can be fought.
    Handle<Object> tutorial;   ///< Optional, as is the next.
    Handle<Object> tutorialBoss;
    Handle<Object> shopBtn;
    Handle<Object> enabledPortal;  ///< Only the first map has these two.
    Handle<Object> disabledPortal;

    void AddClouds();
    /// Uncovers the map up to a little above a world height.
    void RemoveClouds(float coordY, bool animate);
    void RemoveCloudsInstantly() { cloudLayer.RemoveCloudsInstantly(); }
    void scrollRectCallBack(Vec2 value);

    void onEnable() override;
    void onDisable() override;

private:
    float parallaxOnTheWayTo(float coordY) const;

    MetaScreens& screens_;
    float multiplyVar_ = 0;  ///< Pixels that the panels travel over the whole scroll.
};

}  // namespace qx
