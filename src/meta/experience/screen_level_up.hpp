#pragma once

#include <vector>

#include "meta/cloud_layer.hpp"

namespace qx {

class LevelUpCube;
class ScrollView;

/// The ladder of experience levels, which builds itself up from the ground each time it opens.
class ScreenLevelUp : public Component {
public:
    /// Seconds between one rung's drop and the next.
    static constexpr float kTimePerRung = 0.2f;

    Handle<ScrollView> scrollRect;
    CloudLayer cloudLayer;
    Handle<Object> cloudsCont;
    Handle<Object> pt;  ///< The dust of the last drop, a sibling of the rungs.
    /// The scroll position of the current rung, above which the player cannot go.
    float minPos = 1;
    /// The opening scroll has arrived.
    bool doupdate = false;
    std::vector<Handle<LevelUpCube>> cubesList;  ///< From the ground up, the crown last.

    /// Drops in the rungs up to that experience level, and scrolls up with them.
    void open(int level);
    /// Draws every rung again, showing those up to that level.
    void redraw(int level);

    void AddCubes();
    void AddClouds();
    void scrollRectCallBack(Vec2 value);
    void PlayDropPart(const Object& cube);
    void LerpToMinPos(int btnCount);
    void OnLerpUpdate(float f);

    void onEnable() override;
    void onDisable() override;
    void onFrame(float deltaTime) override;

private:
    void stopAtCurrentRung();
};

}  // namespace qx
