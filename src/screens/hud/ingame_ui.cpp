/*
 * Resets the level overlay for a new level and then keeps its counter, stars, bonus icon and
 * experience bar up to date. wasStars_ holds the star count of the last update; comparing it with
 * the new count decides which star gets a gain or loss effect and which one is being filled. Setup
 * has to run first, since it seeds that count.
 */
#include "screens/hud/ingame_ui.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/ingame_ui_star.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "play/level.hpp"
#include "screens/experience_display.hpp"
#include "screens/ui.hpp"

namespace qx {

void IngameUi::onFirstFrame() {
    // shrinkToChip measures its corners from this size, which stays zero until the first frame.
    canvasWidthHeight = object().findInParents<Canvas>()->transform().size;
}

IngameUiStar* IngameUi::star(int number) const {
    switch (number) {
        case 1: return star1.get();
        case 2: return star2.get();
        case 3: return star3.get();
        default: return nullptr;
    }
}

void IngameUi::SetupIngameInterface(std::string_view levelType, int enemiesCount, int ememiesTotal, int stars,
                                    int currentStars, int starsNeeded) {
    // Set before UpdateStarsUi runs below, so the stars a level opens with play no gain or loss
    // effect.
    wasStars_ = stars;
    const bool counted = levelType != level_type::kBoss;
    const bool starred = counted && levelType != level_type::kBowling;
    for (const Handle<IngameUiStar>& widget : {star1, star2, star3}) {
        // Finishes running star animations first, so that none carries on into the new level.
        tween::complete(widget->object());
        widget->DisableEffects();
        widget->object().setActive(starred);
    }
    star31->DisableEffects();
    star31->object().setActive(false);
    levelTxt_mc->setActive(counted);
    eneTxt_mc->setActive(counted);
    if (counted) UpdateEnemiesUi(enemiesCount, ememiesTotal);

    // Has to follow the loop above, because it chooses again between star3 and star31. With -1
    // needed it returns at once and star31 stays hidden.
    UpdateStarsUi(stars, currentStars, starsNeeded, false);
    HideTutorial();
    levelUp->setActive(false);
}

void IngameUi::UpdateEnemiesUi(int enemiesCount, int ememiesTotal) {
    eneTxt->get<Label>()->setText(std::to_string(enemiesCount) + '/' + std::to_string(ememiesTotal));
}

void IngameUi::UpdateStarsUi(int stars, int currentStars, int starsNeeded, bool animateStars) {
    if (starsNeeded == -1) return;
    engine().log("stars=" + std::to_string(stars) + " currentStars=" + std::to_string(currentStars) +
                 " starsNeeded=" + std::to_string(starsNeeded));
    for (const Handle<IngameUiStar>& widget : {star1, star2, star3, star31})
        widget->SetStar(stars, static_cast<float>(currentStars), static_cast<float>(starsNeeded));

    // No widget answers to 0 or -1, so in both cases star31 takes the place of star3.
    const bool anyEarned = star(stars) != nullptr;
    star3->object().setActive(anyEarned);
    star31->object().setActive(!anyEarned);
    // Publishes where the star being filled is: star1 while none is earned, star2 after the first.
    Ui::inst->starPosition = star(anyEarned ? std::min(stars + 1, kMostStars) : 1)->transform().position();

    // Only the star at the end of a jump gets the effect: going from 1 to 3 marks star3, falling
    // from 2 to 0 marks star2.
    if (wasStars_ < stars) {
        if (IngameUiStar* gained = star(stars)) gained->AddEffect(IngameUiStar::kAdd);
        game().PlaySound(sound_id::kStarMain);
    } else if (stars < wasStars_) {
        if (IngameUiStar* lost = star(wasStars_)) lost->AddEffect(IngameUiStar::kRemove);
    }
    wasStars_ = stars;
    if (animateStars) AnimateStarsUi();
}

void IngameUi::AnimateStarsUi() {
    // After a loss wasStars_ is -1, which asks for star 0: nothing is animated, though the sound
    // still plays.
    if (IngameUiStar* filling = star(std::min(wasStars_ + 1, kMostStars))) filling->AnimateStar();
    game().PlaySound(sound_id::kStar);
}

void IngameUi::AnimateBonus() {
    prizeImage->setActive(true);
    const Level* level = currentLevel();
    if (!level) return;
    const bool none = level->bonus == bonus_id::kNone;
    const int index = bonusPictureIndex(level->bonus);
    if (none) prizeImage->setActive(false);
    // A real bonus with an index of 0 or less keeps the sprite that was there before.
    if (none || index > 0) prizeImage->get<Image>()->sprite = prizeSprites.at(static_cast<std::size_t>(index));
}

void IngameUi::AnimateBonusIcon() {
    Transform& icon = prizeImage->transform;
    // Ends an earlier bounce, so that two do not pull at the same scale.
    tween::kill(icon);
    tween::scale(icon, 1.3f, 0.2f).ease(Ease::OutBack);
    // The delay equals the length of the growth, so shrinking begins as that ends.
    tween::scale(icon, 1, 0.1f).delay(0.2f);
}

void IngameUi::AddExp(int howMuch) {
    const ExperienceDisplay bar(*levelUp);
    bar.show();
    progress().addExperience(howMuch);
    // Counting starts at 0.5 s and the bar leaves at 2.5 s, which gives the count two seconds.
    bar.countAfter(0.5f, howMuch);
    bar.hideAfter(2.5f);
}

}  // namespace qx
