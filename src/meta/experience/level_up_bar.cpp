/*
 * Draws an experience total as a level number, a text and a bar, and moves them on when more
 * arrives. Init either draws a total at once or hands the change to countTo, which runs text and
 * fill over one duration. DoAnimation goes through Init while the level stays the same; for a
 * higher one it fills the bar first and leaves Init to a delayed call, so currentExp lags behind
 * until that fires.
 */
#include "meta/experience/level_up_bar.hpp"

#include "core/progress/experience.hpp"
#include "core/root_access.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

/// Units a second.
constexpr float kFillSpeed = 400;

// Integer division cuts to a whole unit: 50 points in a span of 300 give 32000 / 300 = 106. The
// span must not be 0.
float widthOf(int done, int level) {
    const int wholeUnits = done * LevelUpBar::kFullWidth / experienceLevelSpan(level);
    return static_cast<float>(wholeUnits);
}

}  // namespace

void LevelUpBar::Init(bool withAnimation, bool fromZero, int newExp) {
    // A win grants all of its experience at once, but the badge waits for the count that reaches the new level.
    if (!withAnimation || fromZero) newObj->setActive(progress().showNewLevel);
    const int before = experienceWithinLevel(currentExp);
    currentExp = newExp == kPresent ? progress().exp : newExp;
    const int level = experienceLevel(currentExp);
    const int done = experienceWithinLevel(currentExp);
    engine().log("Level is " + std::to_string(level));
    icons.show(progress().expPicture);
    levelNoTxt->setText(std::to_string(level));

    if (withAnimation) {
        if (fromZero) bar->transform.size.x = 0;
        countTo(level, fromZero ? 0 : before, done);
        return;
    }
    stopCounting();
    // A pending restart would otherwise run its own total over this drawing.
    startOver_.kill();
    // A change of screen may have cut the last pop-up short.
    plusT->transform.localScale = Vec2(0);
    expToTween_ = experienceLevelSpan(level);
    OnTextUpdate(static_cast<float>(done));
    bar->transform.size.x = widthOf(done, level);
}

void LevelUpBar::DoAnimation(int addingExp) {
    const int from = startOver_.active() ? expAfterLevelUp_ : currentExp;
    const int target = addingExp == kPresent ? progress().exp : std::min(from + addingExp, progress().exp);
    const int level = experienceLevel(currentExp);

    // The running fill is left alone: the delayed call reads the total when it fires, so gains
    // during the fill share one restart.
    if (startOver_.active()) {
        expAfterLevelUp_ = target;
    } else if (experienceLevel(target) > level) {
        expAfterLevelUp_ = target;
        // The bar fills once however many levels are gained: from level 2 to 5 it completes level
        // 2, then starts from 0 within level 5.
        const float filled = countTo(level, experienceWithinLevel(currentExp), experienceLevelSpan(level));
        startOver_ = tween::delayedCall(*this, filled, [this] {
            Init(true, true, expAfterLevelUp_);
            AnimateLvlup();
        });
    } else {
        Init(true, false, target);
    }
    if (addingExp != kPresent) popUpGain(addingExp);
}

void LevelUpBar::OnTextUpdate(float f) {
    exptxt->setText(std::to_string(static_cast<int>(f)) + '/' + std::to_string(expToTween_));
}

void LevelUpBar::stopCounting() {
    count_.kill();
    tween::kill(bar->transform);
}

float LevelUpBar::countTo(int level, int from, int to) {
    // An earlier count that ended later would have the last word.
    stopCounting();
    const Vec2 size{widthOf(to, level), bar->transform.size.y};
    // Measured from the width on screen, so an interrupted fill needs time for the rest only: from
    // 160 to 640 units is 480 / 400 = 1.2 s.
    const float duration = (size.x - bar->transform.size.x) / kFillSpeed;
    expToTween_ = experienceLevelSpan(level);
    count_ = tween::value(*this, static_cast<float>(from), static_cast<float>(to), duration,
                          [this](float f) { OnTextUpdate(f); });
    tween::size(bar->transform, size, duration);
    return duration;
}

void LevelUpBar::popUpGain(int amount) {
    plusT->find<Label>()->setText('+' + std::to_string(amount));
    Transform& gain = plusT->transform;
    gain.localScale = Vec2(0);
    // Ends the delayed shrink of an earlier pop-up, which would hide this one too soon.
    tween::kill(gain);
    tween::scale(gain, 1, 0.1f).ease(Ease::OutBack);
    tween::scale(gain, 0, 0.3f).delay(0.5f).ease(Ease::InBack);
}

void LevelUpBar::AnimateAppear() {
    tween::kill(transform());
    transform().localScale = Vec2(startScale * 0.5f);
    tween::scale(transform(), startScale, 0.66f).ease(Ease::OutBack);
}

void LevelUpBar::AnimateDisappear() {
    tween::kill(transform());
    tween::scale(transform(), 0, 0.7f).ease(Ease::InBack);
}

void LevelUpBar::AnimateLvlup() {
    pt->play();
}

void LevelUpBar::SetScaleToZero() {
    tween::kill(transform());
    transform().localScale = Vec2(0);
}

}  // namespace qx
