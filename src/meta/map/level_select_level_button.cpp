/*
 * Draws a map button from a level's entry, answers taps on it and plays the change that the last
 * game brought. Init clears the button with reset, then draws it as locked, as a boss or as a
 * level. The animations work backwards: they put the earlier look over the finished drawing, and
 * timed calls bring the current one back. drawnOutdated_ records this, so that onDisable can
 * redraw a button whose animation was cut off.
 */
#include "meta/map/level_select_level_button.hpp"

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/ingame_ui_star.hpp"
#include "meta/meta_screens.hpp"
#include "meta/optional_part.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

constexpr Color kCompletedNumber = rgb(0x27B4FA);
constexpr Color kOpenNumber = rgb(0xFFC402);
constexpr int kFirstLevelWithSlotMachine = 3;

constexpr float kLockBreaksAt = 1.4f;
constexpr float kOpensAt = 2.25f;
constexpr float kLockSoundDelay = 0.4f;
constexpr float kLockEffectLife = 3;

/// When each star fills, by the stars held before; 0 for one that is full already.
constexpr float kStarDelays[kMostStars][kMostStars]{{0.5f, 1, 1.5f}, {0, 0.5f, 1.5f}, {0, 0, 0.5f}};
constexpr float kBowlingWinDelay = 0.5f;

bool isStarCount(int count) {
    return count >= 0 && count <= kMostStars;
}

}  // namespace

void LevelSelectLevelButton::onEnable() {
    listen(canBeClicked);
}

void LevelSelectLevelButton::onDisable() {
    // The way back from the slot machine ends an animation without binding the buttons again.
    if (drawnOutdated_ && !object().doomed()) Init(stat, orderNum);
    listen(false);
}

void LevelSelectLevelButton::Init(const LevelStat& _stat, int _orderNum) {
    stat = _stat;
    orderNum = _orderNum;
    // Has to run before any setFace, since it chooses the image that setFace draws into.
    reset();
    // A beaten boss can't be played again, while a completed level can.
    canBeClicked = !stat.locked && !(stat.isBoss() && stat.completed);
    listen(canBeClicked);
    if (stat.locked) {
        showIfPresent(lockObj, true);
        setFace(kLocked);
        return;
    }
    if (levelTxt) levelTxt->get<Label>()->setText(std::to_string(orderNum));
    showIfPresent(levelTxt, true);
    if (stat.isBoss())
        drawBoss();
    else
        drawLevel();
}

void LevelSelectLevelButton::reset() {
    drawnOutdated_ = false;
    showIfPresent(levelTxt, false);
    for (const Handle<Object>& star : stars) {
        if (!star) continue;
        star->setActive(false);
        star->get<IngameUiStar>()->DisableEffects();
        star->get<Image>()->sprite = starSprites[0];
    }
    showIfPresent(lockObj, false);
    for (const Handle<Object>& flourish : chestPts) showIfPresent(flourish, false);
    showIfPresent(chestOpened, false);
    showIfPresent(chestClosed, true);
    // By its parts rather than by its type, which comes from the save and need not be the one it was built for.
    buttonImage = (chestClosed ? *chestClosed : object()).get<Image>();
}

void LevelSelectLevelButton::drawBoss() {
    // A boss that can be fought keeps the locked face and the lock; the opened chest is what tells
    // it from a locked one.
    setFace(stat.completed ? kCompleted : kLocked);
    showIfPresent(chestPts[kWon], stat.completed);
    showIfPresent(lockObj, !stat.completed);
    showIfPresent(chestOpened, !stat.completed);
    showIfPresent(chestClosed, stat.completed);
}

void LevelSelectLevelButton::drawLevel() {
    setFace(stat.completed ? kCompleted : kOpen);
    // Other types keep the colour their number already has.
    if (levelTxt && stat.type == level_type::kNormal)
        levelTxt->get<Label>()->color = stat.completed ? kCompletedNumber : kOpenNumber;
    if (stat.completed)
        showStars(isStarCount(stat.stars) ? stat.stars : 0);
    else
        showIfPresent(chestPts[kInviting], true);
}

void LevelSelectLevelButton::showStars(int full) {
    for (int i = 0; i < kMostStars; ++i) {
        showIfPresent(stars[i], true);
        // With a count out of range the stars appear but keep their sprites, so playStars leaves
        // them as Init drew them.
        if (stars[i] && isStarCount(full)) stars[i]->get<Image>()->sprite = starSprites[i < full ? 1 : 0];
    }
}

void LevelSelectLevelButton::setFace(Face face) {
    // A face without a sprite leaves the present picture in place.
    if (buttonSprites[face]) buttonImage->sprite = buttonSprites[face];
}

void LevelSelectLevelButton::listen(bool toClicks) {
    std::function<void()>& onClick = object().get<Button>()->onClick;
    onClick = nullptr;
    if (toClicks) onClick = [this] { TaskOnClick(); };
}

bool opensThroughSlotMachine(int index, const LevelStat& entry) {
    return index >= kFirstLevelWithSlotMachine && entry.type == level_type::kNormal;
}

void LevelSelectLevelButton::TaskOnClick() {
    // Must come first, because neither call below is told which level was tapped.
    game().pickLevel(idNo);
    if (opensThroughSlotMachine(idNo, stat))
        screens_.offerSpin();
    else
        screens_.playLevel();
}

// A broken lock takes precedence, so a button that was locked doesn't play its stars as well.
void LevelSelectLevelButton::PlayUnlockAnimation(const WhatToUnlock& wtu) {
    engine().log("PlayUnlockAnimation()");
    if (wtu.wasLocked)
        playLockBreak();
    else if (wtu.stars)
        playStars(wtu.wasStars);
}

void LevelSelectLevelButton::playLockBreak() {
    // A chest has no lock to break, whatever type the save gives its entry.
    if (!lockUnlock || stat.isBoss()) return;
    // Init has already drawn the level as open, so the lock is put back for show. It breaks at 1.4
    // s, sounds at 1.8 s, and Init draws the open button again at 2.25 s.
    drawnOutdated_ = true;
    showIfPresent(lockObj, true);
    setFace(kLocked);
    showIfPresent(levelTxt, false);
    tween::delayedCall(*this, kLockBreaksAt, [this] { AddLockUnlock(); });
    tween::delayedCall(*this, kOpensAt, [this] { Init(stat, orderNum); });
}

void LevelSelectLevelButton::playStars(int wasStars) {
    drawnOutdated_ = true;
    showStars(wasStars);
    // Both counts index the delays or the stars below, so either one out of range ends the
    // animation here.
    if (!isStarCount(wasStars) || !isStarCount(stat.stars)) return;
    // From one star to three, star 2 fills after 0.5 s and star 3 after 1.5 s. With three stars
    // before, the loop doesn't run, so the table needs no fourth row.
    for (int i = wasStars; i < stat.stars; ++i)
        tween::delayedCall(*this, kStarDelays[wasStars][i], [this, i] { AnimateStar(i + 1); });
    // Only a first win with all three stars gets this flourish.
    if (stat.type == level_type::kBowling && wasStars == 0 && stat.stars == kMostStars)
        tween::delayedCall(*this, kBowlingWinDelay, [this] { AnimateBowlingWin(); });
}

void LevelSelectLevelButton::AddLockUnlock() {
    // Both the lock and its effect are used unchecked: a button with a lockUnlock template must
    // have a lockObj too.
    lockObj->setActive(false);
    object().instantiate(lockUnlock, lockObj->transform.position()).destroy(kLockEffectLife);
    tween::delayedCall(*this, kLockSoundDelay, [] { game().PlaySound(sound_id::kUnlock); });
}

void LevelSelectLevelButton::AnimateStar(int no) {
    // Any number but 1 and 2 falls to the third star, which keeps the index within the array.
    const Handle<Object>& star = stars[no == 1 || no == 2 ? no - 1 : 2];
    if (!star) return;
    if (no == 1 || no == 2) game().PlaySound(sound_id::kStar);
    if (no == 3) game().PlaySound(sound_id::kStarMain);
    star->get<IngameUiStar>()->AddEffect(IngameUiStar::kAdd);
    star->get<Image>()->sprite = starSprites[1];
}

void LevelSelectLevelButton::AnimateBowlingWin() {
    showIfPresent(chestPts[kWon], true);
}

}  // namespace qx
