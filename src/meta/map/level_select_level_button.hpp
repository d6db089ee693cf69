#pragma once

#include <array>

#include "core/progress/records.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class Image;
class MetaScreens;

/// Whether a tap on that entry's button opens the slot machine before the level: from the fourth entry on, for a
/// normal level.
bool opensThroughSlotMachine(int index, const LevelStat& entry);

/// The map's button for one entry of the level table. Its object also carries a Button and, unless it is a boss's, an
/// image.
class LevelSelectLevelButton : public Component {
public:
    /// Indices of `buttonSprites`. A boss that is not yet beaten counts as locked.
    enum Face { kLocked, kCompleted, kOpen };
    /// Indices of `chestPts`.
    enum Flourish { kInviting, kWon };

    explicit LevelSelectLevelButton(MetaScreens& screens) : screens_(screens) {}

    int idNo = 0;  ///< Index into the level table.
    Handle<Object> levelTxt;
    /// Each has an image and an IngameUiStar. Like the number and the lock, they are optional.
    std::array<Handle<Object>, kMostStars> stars;
    Handle<Object> lockObj;
    std::array<Sprite, 3> buttonSprites{};
    std::array<Sprite, 2> starSprites{};  ///< Empty and full.
    std::array<Handle<Object>, 2> chestPts;
    Template lockUnlock = nullptr;
    Handle<Object> chestOpened;  ///< A boss that waits for the player.
    Handle<Object> chestClosed;  ///< A boss that is locked or beaten.

    LevelStat stat;  ///< The entry as it was when the map opened.
    int orderNum = 0;
    Handle<Image> buttonImage;
    bool canBeClicked = true;

    void Init(const LevelStat& _stat, int _orderNum);
    void TaskOnClick();
    /// Breaks the lock of a new level, or fills the stars of the one just won.
    void PlayUnlockAnimation(const WhatToUnlock& wtu);
    void AddLockUnlock();
    /// Star 1, 2 or 3.
    void AnimateStar(int no);
    void AnimateBowlingWin();

    void onEnable() override;
    void onDisable() override;

private:
    void reset();
    void drawBoss();
    void drawLevel();
    void showStars(int full);
    void setFace(Face face);
    void listen(bool toClicks);
    void playLockBreak();
    void playStars(int wasStars);

    MetaScreens& screens_;
    bool drawnOutdated_ = false;  ///< An animation has put back how the entry looked before the last level.
};

}  // namespace qx
