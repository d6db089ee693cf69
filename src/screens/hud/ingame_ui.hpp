#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/sprite.hpp"
#include "screens/hud/tutorial_panels.hpp"

namespace qx {

class IngameUiStar;

/// What floats over a level: its title, the mob counter, the stars, the bonus icon and the tutorial panels.
class IngameUi : public Component, public TutorialPanels {
public:
    Handle<Object> levelUp;  ///< The experience bar, which pops up for each award.
    Handle<Object> levelTxt_mc;
    Handle<IngameUiStar> star1;
    Handle<IngameUiStar> star2;
    Handle<IngameUiStar> star3;
    Handle<IngameUiStar> star31;  ///< Stands in for the third star until one has been earned.
    Handle<Object> eneTxt;
    Handle<Object> eneTxt_mc;
    std::vector<Sprite> prizeSprites;  ///< By bonus picture index.
    Handle<Object> prizeImage;

    /// `starsNeeded` is -1 in a level without stars.
    void SetupIngameInterface(std::string_view levelType, int enemiesCount, int ememiesTotal, int stars,
                              int currentStars, int starsNeeded);
    void UpdateEnemiesUi(int enemiesCount, int ememiesTotal);
    /// `stars` is -1 once the level is lost.
    void UpdateStarsUi(int stars, int currentStars, int starsNeeded, bool animateStars = true);
    /// Star points have reached the star being filled.
    void AnimateStarsUi();

    /// Shows the icon of the current level's bonus.
    void AnimateBonus();
    void AnimateBonusIcon();

    /// Grants experience, without saving, and shows it.
    void AddExp(int howMuch);

    void onEnable() override { DeactivateTutorials(kNone); }
    void onFirstFrame() override;

private:
    /// Null for a number that is not 1 to 3.
    IngameUiStar* star(int number) const;

    int wasStars_ = 0;
};

}  // namespace qx
