/*
 * Opens the ladder by dropping in the reached rungs while the view scrolls up to the highest of
 * them, then keeps the player from scrolling beyond it. The limit, minPos, is worked out in open
 * before LerpToMinPos uses it as the end of the scroll. It is enforced once doupdate is set, both
 * on each frame and on each scroll change.
 */
#include "meta/experience/screen_level_up.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/experience/level_up_cube.hpp"
#include "meta/optional_part.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/scroll_view.hpp"

namespace qx {

void ScreenLevelUp::open(int level) {
    if (cubesList.empty()) AddCubes();
    // Must precede the loop: it gives every rung the resting place that the animations and home()
    // need.
    redraw(level);

    int rungCount = 1;
    LevelUpCube* highest = nullptr;
    for (const Handle<LevelUpCube>& cube : cubesList) {
        if (cube->no > level) continue;
        ++rungCount;
        // A rung gets the small drop only when a higher one turns up, which leaves the last for
        // AnimateCube. At least one rung must be within the level.
        if (highest) highest->SmallAnimation();
        highest = cube.get();
    }
    highest->AnimateCube();
    AddClouds();

    const float top = highest->home().y - 1.5f * highest->transform().size.y;
    const float height = scrollRect->content().transform.size.y;
    // Turns a height into a scroll share. With content of 3000, a view of 1000 and top at -1800,
    // it is 1200 / 2000 = 0.6. The content must be taller than the view.
    minPos = std::clamp((height + top) / (height - scrollRect->transform().size.y), 0.f, 1.f);
    LerpToMinPos(rungCount);
}

void ScreenLevelUp::redraw(int level) {
    for (const Handle<LevelUpCube>& cube : cubesList) cube->Init(level >= cube->no);
}

void ScreenLevelUp::AddCubes() {
    const std::vector<LevelUpCube*> cubes = object().findAll<LevelUpCube>();
    cubesList.assign(cubes.begin(), cubes.end());
}

void ScreenLevelUp::AddClouds() {
    const Vec2 content = scrollRect->content().transform.size;
    const float half = content.x / 2;
    cloudLayer.lay(*cloudsCont, content.y + scrollRect->transform().size.y, {{{0, half}, {0, half}}});
}

void ScreenLevelUp::scrollRectCallBack(Vec2 /*value*/) {
    // Here too, since the scroll view glides after this component's frame step.
    stopAtCurrentRung();
    cloudLayer.DoAnimateClouds();
}

void ScreenLevelUp::PlayDropPart(const Object& cube) {
    pt->setSiblingIndex(cube.siblingIndex() - 1);
    playEffect(pt);
    game().PlaySound(sound_id::kSpinWin);
}

void ScreenLevelUp::LerpToMinPos(int btnCount) {
    scrollRect->setVerticalNormalizedPosition(0);
    doupdate = false;
    tween::value(*this, 0, minPos, static_cast<float>(btnCount) * kTimePerRung, [this](float f) {
        OnLerpUpdate(f);
    }).ease(Ease::InOutQuad);
}

void ScreenLevelUp::OnLerpUpdate(float f) {
    scrollRect->setVerticalNormalizedPosition(f);
    // The exact comparison relies on the tween passing its end value unchanged in the last step.
    if (f == minPos) doupdate = true;
}

void ScreenLevelUp::onEnable() {
    scrollRect->onValueChanged = [this](Vec2 value) { scrollRectCallBack(value); };
}

void ScreenLevelUp::onDisable() {
    scrollRect->onValueChanged = nullptr;
}

void ScreenLevelUp::onFrame(float /*deltaTime*/) {
    stopAtCurrentRung();
}

void ScreenLevelUp::stopAtCurrentRung() {
    // Only upward movement is limited; the player may scroll back down freely.
    if (doupdate && scrollRect->verticalNormalizedPosition() > minPos)
        scrollRect->setVerticalNormalizedPosition(minPos);
}

}  // namespace qx
