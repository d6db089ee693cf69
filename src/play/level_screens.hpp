#pragma once

#include <string_view>

#include "platform/base/geometry.hpp"

namespace qx {

/// What a level lays over itself.
enum class LevelOverlay { Win, WinBoss, WinBowling, LoseBg, Lose };

/// What a level needs of the screens around it: the HUD, the tutorial panels and the result windows.
/// Positions are screen pixels.
class LevelScreens {
public:
    virtual ~LevelScreens() = default;

    /// Resets the HUD, when a level starts and when it is continued. `starsNeeded` is -1 in a level without stars.
    virtual void SetupIngameInterface(std::string_view levelType, int enemiesKilled, int enemiesTotal, int stars,
                                      int currentStars, int starsNeeded) = 0;
    virtual void UpdateEnemiesUi(int enemiesKilled, int enemiesTotal) = 0;
    virtual void UpdateStarsUi(int stars, int currentStars, int starsNeeded) = 0;
    /// A flying star has reached the HUD.
    virtual void AnimateStarsUi() = 0;
    /// Where flying stars go.
    virtual Vec2 starTarget() const = 0;
    /// Grants experience and shows it.
    virtual void AddExp(int howMuch) = 0;
    /// The bonus banner hands over to the HUD's bonus icon.
    virtual void AnimateBonus() = 0;
    /// The bonus has just acted on the queue.
    virtual void AnimateBonusIcon() = 0;

    /// Shows a panel at its own place. Every panel but the pointer (0) holds the level: see Level::hold.
    virtual void ShowTutorialIngame(int no) = 0;
    virtual void ShowTutorialIngame(int no, Vec2 coords) = 0;
    /// Moves a panel without showing it.
    virtual void SetTutorialIngame(int no, Vec2 coords) = 0;
    /// Closes the panel and releases the level, or holds it on if another panel follows.
    virtual void HideTutorialIngame() = 0;

    /// The level is won or lost: from now on nothing may pause it.
    virtual void levelEnded() = 0;
    virtual void showOverlay(LevelOverlay overlay) = 0;
    /// Opens the booster shop over the level.
    virtual void openShop() = 0;
};

}  // namespace qx
