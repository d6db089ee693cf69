/*
 * Runs the screens around the levels: the map with its clouds, the ladder, the slot machine, the
 * shop and the daily reward. Button handlers ask ChangeStat for another screen, while the open
 * functions switch windows on and fill them. Opening the map starts a chain: the map is chosen and
 * rebuilt, and one delayed call later clears the clouds and then checks the daily reward. The map
 * number, `stat` and lastPosCloud stay in Ui between openings, so what one opening leaves there
 * steers the next.
 */
#include <utility>

#include "audio/sound_ids.hpp"
#include "core/progress/experience.hpp"
#include "core/progress/level_table.hpp"
#include "core/root_access.hpp"
#include "meta/daily_reward.hpp"
#include "meta/daily_reward_rule.hpp"
#include "meta/experience/level_up_bar.hpp"
#include "meta/experience/screen_level_up.hpp"
#include "meta/map/level_select_scroll.hpp"
#include "meta/shop.hpp"
#include "meta/slot_machine/slot_machine.hpp"
#include "platform/engine.hpp"
#include "platform/formats/number_text.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "screens/first_steps.hpp"
#include "screens/map_opening.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr float kCloudsClearAfter = 1;
constexpr int kFirstLevelWithDailyReward = 5;
constexpr int kFirstLevelAfterIntroduction = 6;

}  // namespace

void Ui::chooseMap() {
    // The value -1 means that no map has been chosen yet; any other number is kept. The first
    // choice is map 1 while the second map's first level is locked, and map 2 once it is open.
    if (levelSelectWindowNo == -1)
        levelSelectWindowNo = progress().levelsArraySave[kFirstLevelOfSecondMap].locked ? 1 : 2;
}

void Ui::openMap() {
    chooseMap();
    if (levelSelectWindowNo == 1) levelSelectWindow = levelSelectWindow1;
    if (levelSelectWindowNo == 2) levelSelectWindow = levelSelectWindow2;
    levelSelectWindow->setActive(true);
    menuUiWindow->setActive(true);
    // openSlotMachine sets this value of `stat`. The map then stays as it stands: no rebuild, no
    // delayed cloud removal and so no daily reward check.
    if (stat != screen_id::kLevelSelectSpin) {
        progress().savedLife = 0;
        rebuildMap(*this);
        levelSelectWindow->find<LevelUpBar>()->Init();
        tween::delayedCall(*this, kCloudsClearAfter, [this] { GetLastAndRemoveCloudsOnMap(); });
    }
    UpdateGold(false);
    game().PlaySound(sound_id::kMenuMusic);
}

void Ui::GetLastAndRemoveCloudsOnMap() {
    const float highest = highestOpenButton(*levelSelectWindow->get<LevelSelectScroll>());
    RemoveCloudsOnMap(highest);
    // lastPosCloud keeps the highest button reached so far, so the wind blows only when the clouds
    // give way further up, not at each return to the map.
    if (highest > lastPosCloud) {
        lastPosCloud = highest;
        game().PlaySound(sound_id::kWind);
    }
    checkDailyReward();
}

void Ui::RemoveCloudsOnMap(float coordY) {
    levelSelectWindow->get<LevelSelectScroll>()->RemoveClouds(coordY, true);
}

void Ui::playLevel() {
    ChangeStat(screen_id::kLevel);
}

void Ui::offerSpin() {
    ChangeStat(screen_id::kSpin, false);
}

void Ui::offerGold() {
    ChangeStatButDontCloseCurrent(screen_id::kNoMoney);
}

void Ui::openLadder() {
    levelUpWindow->setActive(true);
    menuUiWindow->setActive(true);
    engine().camera().backgroundColor = coverBgColor;
    // The gold is paid only together with a new level. std::exchange empties addReward as it is
    // read, so opening the ladder again pays nothing more.
    if (progress().showNewLevel && progress().addReward > 0) {
        game().PlaySound(sound_id::kCoinDrop);
        addGold(std::exchange(progress().addReward, 0));
    }
    progress().showNewLevel = false;
    levelUpWindow->get<ScreenLevelUp>()->open(experienceLevel(progress().exp));
}

void Ui::ReinitLevelUp() {
    levelUpWindow->get<ScreenLevelUp>()->redraw(experienceLevel(progress().exp));
}

bool Ui::ladderSettled() const {
    return levelUpWindow->get<ScreenLevelUp>()->doupdate;
}

void Ui::openSlotMachine() {
    stat = screen_id::kLevelSelectSpin;
    spinWindow->setActive(true);
    spinWindowSlotMachine->get<SlotMachine>()->Init();
    track(spinEvent(progress().levelsArraySave, game().currentLevelNo));
}

void Ui::spinAfterAdvert() {
    spinWindowSlotMachine->get<SlotMachine>()->DoSpinAfterCheck();
}

bool Ui::reelsTurning() const {
    return spinWindowSlotMachine->get<SlotMachine>()->turning();
}

void Ui::initShop() {
    shopWindow->get<Shop>()->Init();
}

void Ui::refreshShopButtons() {
    shopWindow->get<Shop>()->RefreshBuyButtons();
}

void Ui::ClickStart() {
    game().TrackEvent("start_click", "", "");
    ChangeStat(screen_id::kLevelSelect);
}

void Ui::ShowAdditionalMap(int no) {
    // Set before the change of screen, because chooseMap keeps a number that is already there.
    // openMap knows only 1 and 2.
    levelSelectWindowNo = no;
    ChangeStat(screen_id::kLevelSelect);
    game().PlaySound(sound_id::kMatch3);
}

void Ui::ClickSpinContinue() {
    // Below level 6 the button starts the level without sending the event.
    if (game().currentLevelNo >= kFirstLevelAfterIntroduction) track(kContinueLevelEvent);
    ChangeStat(screen_id::kLevel);
}

void Ui::BackToSpin() {
    // The button does nothing while the reels turn. Otherwise the way back leads through the map,
    // followed by the same change as in offerSpin.
    if (reelsTurning()) return;
    ChangeStat(screen_id::kLevelSelect);
    ChangeStat(screen_id::kSpin, false);
}

void Ui::ShowSpinHelp(bool show) {
    spinHelpWindow->setActive(show);
    game().PlaySound(sound_id::kClick);
}

void Ui::checkDailyReward() {
    if (game().levelInView() < kFirstLevelWithDailyReward) return;
    const double now = engine().system().localTime();
    const double passed = now - progress().savedRewardTime;
    engine().log("Daily reward time passed = " + doubleText(passed));
    // Without a day nothing is stored, so the time passed goes on growing from the old mark. With
    // one, the time and the day are both stored before the window opens, and the next check counts
    // from now.
    if (const std::optional<int> day = nextRewardDay(progress().savedReward, passed)) {
        progress().savedRewardTime = now;
        progress().savedReward = *day;
        ShowDayReward(true);
    }
}

void Ui::ShowDayReward(bool show) {
    showDailyWindow(show, false);
}

void Ui::ShowDayRewardX2(bool show) {
    showDailyWindow(show, true);
}

void Ui::showDailyWindow(bool show, bool doubled) {
    if (show) showAllGold();
    dayRewardWindow->setActive(show);
    game().PlaySound(sound_id::kClick);
    // Filling is needed only on showing, so `doubled` makes no difference when the window is
    // hidden.
    if (show) dayRewardWindow->get<DailyReward>()->Init(doubled);
}

void Ui::debug_UnlockLevels(bool all) {
    progress().debug_UnlockLevels(all);
    debugSelect = true;
    ChangeStat(screen_id::kLevelSelect);
    // Comes after the change of screen, since levelSelectWindow is picked when the map opens.
    levelSelectWindow->get<LevelSelectScroll>()->RemoveCloudsInstantly();
}

}  // namespace qx
