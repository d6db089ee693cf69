/*
 * Draws a rung from the player's progress, lets a tap choose its picture, and drops it into place
 * from above. Init has to come first, since it records the resting position that home, AnimateCube
 * and drop read unchecked. Both animations hide the rung and leave a delayed call to show it again
 * through drop.
 */
#include "meta/experience/level_up_cube.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "core/progress/experience.hpp"
#include "core/root_access.hpp"
#include "meta/experience/screen_level_up.hpp"
#include "meta/meta_screens.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

constexpr float kDropHeight = 700;

// A level not yet reached gives a negative share and a passed one more than 1, hence the clamp.
float shareDone(int level, int exp) {
    const auto done = static_cast<float>(exp - experienceLevelStart(level));
    return std::clamp(done / static_cast<float>(experienceLevelSpan(level)), 0.f, 1.f);
}

}  // namespace

void LevelUpCube::Init(bool setactive) {
    // Later calls may find the rung in mid-air, so they must not record its place again.
    if (!savedPosition_) savedPosition_ = transform().localPosition;
    if (!isCrown) {
        const bool gold = paysGold(no);
        levelNoTxt->setText(std::to_string(no));
        bar->fillAmount = shareDone(no, progress().exp);
        coins->setActive(gold);
        icons.image->object().setActive(!gold);
        nowSelected->setActive(!gold && rewardPicture(no) == progress().expPicture);
        if (gold)
            coins->find<Label>()->setText('+' + std::to_string(rewardGold(no)));
        else
            icons.show(rewardPicture(no));
    }
    object().setActive(setactive);
}

void LevelUpCube::OnClick() {
    engine().log("selected = " + std::to_string(no));
    if (paysGold(no)) return;
    // Set before the rest, because Init marks the chosen rung by comparing with this field.
    progress().expPicture = rewardPicture(no);
    SaveSystem::SaveGame();
    screens_.ReinitLevelUp();
    pt->play();
    game().PlaySound(sound_id::kStarMain);
}

void LevelUpCube::SmallAnimation() {
    object().setActive(false);
    // The random part stays below the 0.2 s step, so rungs still start in order: rung 5 between 1
    // and 1.15 s.
    const float delay = static_cast<float>(no) * ScreenLevelUp::kTimePerRung + engine().effectsRandom().real(0, 0.15f);
    tween::delayedCall(*this, delay, [this] { ActuallyAnimSmall(); });
}

void LevelUpCube::AnimateCube() {
    ScreenLevelUp& ladder = *object().findInParents<ScreenLevelUp>();
    ladder.pt->transform.localPosition = *savedPosition_ - Vec2(0, 200);

    object().setActive(false);
    const float turn = static_cast<float>(no) * ScreenLevelUp::kTimePerRung;
    // The extra second lets the rung below land first: rung 4 is down by 0.8 + 0.15 + 1 = 1.95 s,
    // and rung 5 starts at 2 s.
    tween::delayedCall(*this, turn + 1, [this] { ActuallyAnim(); });
    tween::delayedCall(*this, turn + 1.3f, [this, &ladder] { ladder.PlayDropPart(object()); });
}

void LevelUpCube::drop(float duration) {
    object().setActive(true);
    transform().localPosition = *savedPosition_ + Vec2(0, kDropHeight);
    tween::localMoveY(transform(), savedPosition_->y, duration).ease(Ease::OutBack);
}

}  // namespace qx
