#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "play/level.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/ui.hpp"
#include "screens/windows/bonus_window.hpp"
#include "screens/windows/win_window.hpp"

namespace qx {
namespace {

/// No interstitial comes before this level has been won, nor straight after playing it.
constexpr int kLastLevelWithoutAdverts = 2;

std::string_view stateOf(LevelOverlay overlay) {
    switch (overlay) {
        case LevelOverlay::Win: return screen_id::kWin;
        case LevelOverlay::WinBoss: return screen_id::kWinBoss;
        case LevelOverlay::WinBowling: return screen_id::kWinBowling;
        case LevelOverlay::LoseBg: return screen_id::kLoseBg;
        case LevelOverlay::Lose: break;
    }
    return screen_id::kLose;
}

}  // namespace

IngameUi& Ui::hud() const {
    return *ingameUiWindow->get<IngameUi>();
}

void Ui::SetupIngameInterface(std::string_view levelType, int enemiesCount, int ememiesTotal, int stars,
                              int currentStars, int starsNeeded) {
    hud().SetupIngameInterface(levelType, enemiesCount, ememiesTotal, stars, currentStars, starsNeeded);
}

void Ui::UpdateEnemiesUi(int enemiesCount, int ememiesTotal) {
    hud().UpdateEnemiesUi(enemiesCount, ememiesTotal);
}

void Ui::UpdateStarsUi(int stars, int currentStars, int starsNeeded) {
    hud().UpdateStarsUi(stars, currentStars, starsNeeded);
}

void Ui::AnimateStarsUi() {
    hud().AnimateStarsUi();
}

void Ui::AddExp(int howMuch) {
    hud().AddExp(howMuch);
}

void Ui::AnimateBonus() {
    hud().AnimateBonus();
}

void Ui::AnimateBonusIcon() {
    hud().AnimateBonusIcon();
}

void Ui::ShowTutorialIngame(int no) {
    ShowTutorialIngame(no, Vec2(0));
}

void Ui::ShowTutorialIngame(int no, Vec2 coords) {
    hud().ShowTutorial(no, coords);
    if (Level* level = currentLevel(); level && no != TutorialPanels::kPointer) level->hold();
}

void Ui::SetTutorialIngame(int no, Vec2 coords) {
    hud().SetTutorial(no, coords);
}

void Ui::HideTutorialIngame() {
    // A panel that another follows keeps the level held until that one is up, so that no drop can come between
    // them and make the next one speak of what has already happened.
    const bool followed = hud().HideTutorial();
    if (Level* level = currentLevel(); level && !followed) level->release();
}

void Ui::levelEnded() {
    pauseBt->setActive(false);
}

void Ui::showOverlay(LevelOverlay overlay) {
    ChangeStat(stateOf(overlay), false);
}

void Ui::openShop() {
    ChangeStatButDontCloseCurrent(screen_id::kShop);
}

void Ui::initBonusWindow(std::span<const InAppItems> items) {
    bonusWindow->get<BonusWindow>()->Init(items);
}

void Ui::doubleWinBonus() {
    winWindow->get<WinWindow>()->ChangeBonusText();
}

void Ui::ContinueLevel() {
    game().adsManager->ShowRewarded(after_ads::kContinueLevel);
}

void Ui::DoContinueLevel() {
    pauseBt->setActive(true);
    losebg->setActive(false);
    ingameUiWindow->setActive(true);
    loseWindow->setActive(false);
    // The loss's window is gone: the level is the screen again, as its pause and notices need to know.
    tmpStat = stat;
    if (Level* level = currentLevel()) level->ContinuePlay();
}

void Ui::ChangeStatLevelSelectAndShowAds() {
    if (progress().levelsArraySave[kLastLevelWithoutAdverts].completed &&
        game().currentLevelNo != kLastLevelWithoutAdverts)
        game().adsManager->ShowInterstitial(after_ads::kChangeStatLevelSelect);
    else
        returnToMap();
}

void Ui::returnToMap() {
    ChangeStat(screen_id::kLevelSelect);
}

void Ui::debug_Win() {
    if (stat != screen_id::kLevel) return;
    pause(false);
    if (Level* level = currentLevel()) level->debug_Win();
}

}  // namespace qx
