#pragma once

#include <deque>
#include <limits>
#include <string>
#include <string_view>

#include "ads/after_ads.hpp"
#include "core/core_screens.hpp"
#include "meta/meta_screens.hpp"
#include "play/level_screens.hpp"
#include "screens/screen_ids.hpp"
#include "screens/ui_parts.hpp"

namespace qx {

class IngameUi;

/// The screen controller: it switches between screens by name, and is the face that the rest of the game and the
/// scene's buttons call. There is no window stack, only one base screen and the last state asked for.
class Ui final : public Component,
                 public UiParts,
                 public CoreScreens,
                 public AdvertScreens,
                 public LevelScreens,
                 public MetaScreens {
public:
    static inline Ui* inst = nullptr;
    /// What the coin offer pays.
    static constexpr int kAdvertGold = 75;

    ~Ui() override;

    UiLinks links;

    std::string stat;     ///< The base screen.
    std::string tmpStat;  ///< The last state asked for, base screen or overlay.

    Handle<Object> levelSelectWindow;  ///< The map in use.
    int levelSelectWindowNo = -1;      ///< 1 or 2, once a map has been chosen.
    /// The highest line of the map whose clouds have been cleared in this run.
    float lastPosCloud = std::numeric_limits<float>::lowest();
    int addingCoins = 0;       ///< Gold granted by wins that the map's next coin drop is to show arriving.
    int goldOnItsWay = 0;      ///< Gold granted that coin drops have yet to bring to the label.
    bool debugSelect = false;  ///< The map next opens at its foot.
    bool menuOpenedBefore = false;
    Vec2 starPosition{0};  ///< Of the HUD star being earned, on the screen.
    Color coverBgColor;

    void onCreate() override;
    void onFrame(float deltaTime) override;
    /// A level left running in a window behind another pauses, as its pause button would.
    void onFocus(bool hasFocus) override;

    // Screen states (ui.cpp).

    /// Replaces the base screen, which ends every tween and delayed call in the game, or opens an overlay.
    void ChangeStat(std::string_view _stat, bool _closeCurrent = true);
    void ChangeStatButDontCloseCurrent(std::string_view _stat);
    void ChangeStatBlank();
    /// Closes the overlay on top, or else steps back: level, map, main menu, out of the game.
    void ChangeStatBack();
    /// Freezes or resumes a running level, with the pause window unless something else stands over the level. A level
    /// that has ended cannot be paused.
    void pause(bool how, bool withWindow = true);

    // Lives and gold (ui_counters.cpp).

    void StartDoTime() override;
    void ProcessTime() override;
    void RestoreLifes(int num, bool playAfter) override;
    void UpdateGold(bool doSave = true) override;
    void goldArrived(int amount) override;
    void GetCoins() override;
    void debug_1000coins();

    // The map and its machines (ui_meta.cpp).

    void ClickStart();
    void ShowAdditionalMap(int no);
    void RemoveCloudsOnMap(float coordY);
    void playLevel() override;
    void offerSpin() override;
    void offerGold() override;
    void ClickSpinContinue();
    void BackToSpin();
    /// While they do, the base screen cannot change, so that the player sees the spin end as it was saved.
    bool reelsTurning() const;
    void ShowSpinHelp(bool show);
    void ReinitLevelUp() override;
    void ShowDayReward(bool show);
    void ShowDayRewardX2(bool show) override;
    void spinAfterAdvert() override;
    void debug_UnlockLevels(bool all);

    // In a level (ui_level.cpp).

    void SetupIngameInterface(std::string_view levelType, int enemiesCount, int ememiesTotal, int stars,
                              int currentStars, int starsNeeded) override;
    void UpdateEnemiesUi(int enemiesCount, int ememiesTotal) override;
    void UpdateStarsUi(int stars, int currentStars, int starsNeeded) override;
    void AnimateStarsUi() override;
    Vec2 starTarget() const override { return starPosition; }
    void AddExp(int howMuch) override;
    void AnimateBonus() override;
    void AnimateBonusIcon() override;
    void ShowTutorialIngame(int no) override;
    void ShowTutorialIngame(int no, Vec2 coords) override;
    void SetTutorialIngame(int no, Vec2 coords) override;
    void HideTutorialIngame() override;
    void levelEnded() override;
    void showOverlay(LevelOverlay overlay) override;
    void openShop() override;

    void initBonusWindow(std::span<const InAppItems> items) override;
    void doubleWinBonus() override;
    void ContinueLevel();
    void DoContinueLevel() override;
    void ChangeStatLevelSelectAndShowAds();
    void returnToMap() override;
    void debug_Win();

    // The cover, dialogs and tooltips (ui_dialogs.cpp).

    void EnablePlayButton() override;
    void DisablePlayButton() override;
    void showLoginButton(bool shown) override;
    void ChangeLanguage(std::string_view toWhat);
    void ShowAbout(bool show);
    void OpenURL(std::string_view what);
    void ShowRate();
    void ShowYesNo(std::string_view question) override;
    void showNotice(std::string_view notice) override;
    void withdrawNotice(std::string_view notice) override;
    /// Shows the text of that id beside a screen position.
    void ShowPopup(Vec2 pos, std::string_view text);
    void HidePopup() override;

private:
    /// False if the state was refused.
    bool enter(std::string_view state);
    void openMainMenu();
    bool startLevel();
    void openShopWindow();
    void openOffer(Object& window);
    bool closeOverlay();
    void leaveBaseScreen();

    void openMap();
    void openLadder();
    void openSlotMachine();
    void initShop();
    void refreshShopButtons();
    bool ladderSettled() const;
    void chooseMap();
    void GetLastAndRemoveCloudsOnMap();
    void checkDailyReward();
    void showDailyWindow(bool show, bool doubled);

    void DoTime();
    void addGold(int amount);
    /// Goes where the map's button of the level in view leads: its slot machine, or the level itself.
    void openLevelInView();
    /// The coins still falling on the map then bring nothing more to the gold label.
    void showAllGold();

    IngameUi& hud() const;
    void showWaitingNotice();

    /// Notices for the question window, which shows one at a time.
    std::deque<std::string> notices_;
    std::string shownNotice_;       ///< The notice shown last.
    bool pausedForNotice_ = false;  ///< It paused the level.

    bool lifeForAPlay_ = false;  ///< The life offer open now was opened by a level that had no life to start with.
};

}  // namespace qx
