/*
 * Switches screens by name and freezes or resumes the level under them. A change of base screen
 * blanks everything, drops the level being left, lets enter open the new state and only then
 * records it; an overlay skips the blanking and leaves stat alone. Going back relies on that pair:
 * tmpStat tells whether an overlay is to be closed, and stat tells which screen to step back from.
 * A level also costs a life, which is checked before the old screen is cleared.
 */
#include "screens/ui.hpp"

#include "ads/ads_manager.hpp"
#include "audio/sound_ids.hpp"
#include "audio/sound_manager.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/camera.hpp"
#include "play/level.hpp"
#include "screens/first_steps.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/results.hpp"
#include "screens/windows/restore_life_screen.hpp"
#include "screens/windows/yes_no_window.hpp"

namespace qx {

using namespace screen_id;

Ui::~Ui() {
    // A duplicate that onCreate destroys must not clear the pointer to the instance that stays.
    if (inst == this) inst = nullptr;
}

void Ui::onCreate() {
    object().keepAcrossScenes();
    // The first instance survives scene changes, so a later one removes itself before it registers
    // anywhere.
    if (inst) {
        object().destroy();
        return;
    }
    inst = this;
    game().screens = this;
    game().adsManager->screens = this;
    // Read before the first ChangeStat, which blanks the camera to black; openMainMenu puts this
    // colour back.
    coverBgColor = engine().camera().backgroundColor;
    ChangeStat(kMainMenu);
    life->find<Label>()->setText("");
    life_num->setActive(false);
}

void Ui::onFocus(bool hasFocus) {
    // Regaining focus does not resume the level: the player does that from the pause window.
    if (hasFocus || !engine().system().desktopWindow() || stat != kLevel) return;
    // Frozen by its own window already, a tutorial panel or the shop, or ended: nothing would move on.
    const Level* level = currentLevel();
    if (!level || level->gameEnded || level->gamePaused || engine().time().scale == 0) return;
    pause(true);
}

void Ui::ChangeStat(std::string_view _stat, bool _closeCurrent) {
    // Overlays may still open while the reels turn; only a change of base screen is turned away.
    if (_closeCurrent && reelsTurning()) return;
    // A copy, since the name may be a view of stat or tmpStat.
    const std::string state(_stat);
    // A level blanks the screen itself, once it knows that there is a life to spend.
    if (_closeCurrent && state != kBlank && state != kLevel) ChangeStatBlank();
    engine().log("ChangeStat(" + state + ")");
    HidePopup();
    // stat still names the screen being left, so a restart also removes the old level before enter
    // starts the new one.
    if (_closeCurrent && stat == kLevel) {
        engine().log("_closeCurrent and stat == 'level'");
        progress().RemoveCurrentLevel();
    }
    // A refusal must not write tmpStat: when startLevel finds no life, its nested call has already
    // set it to the life offer that is now open.
    if (!enter(state)) return;
    if (_closeCurrent) stat = state;
    tmpStat = state;
}

void Ui::ChangeStatButDontCloseCurrent(std::string_view _stat) {
    ChangeStat(_stat, false);
    game().PlaySound(sound_id::kClick);
    engine().log(">>>>>" + tmpStat);
}

void Ui::ChangeStatBlank() {
    // Comes first, so that no tween or delayed call of the old screen acts on the windows hidden
    // below.
    tween::killAll(engine());
    // A notice that the player has not read yet comes back on the next screen.
    if (yesnoWindow->activeSelf() && !shownNotice_.empty() &&
        yesnoWindow->get<YesNoWindow>()->yesFunction == shownNotice_)
        notices_.push_front(shownNotice_);
    for (const Handle<Object>& window : {mainMenuWindow,
                                         mainMenu_mc,
                                         levelSelectWindow1,
                                         levelSelectWindow2,
                                         levelUpWindow,
                                         pauseWindow,
                                         spinWindow,
                                         winWindow,
                                         bonusWindow,
                                         winWindowBowling,
                                         losebg,
                                         loseWindow,
                                         ingameUiWindow,
                                         menuUiWindow,
                                         spinHelpWindow,
                                         aboutWindow,
                                         shopWindow,
                                         restoreLifeWindow,
                                         restoreLifeWindow_noads,
                                         nomoneyWindow,
                                         yesnoWindow,
                                         rateWindow,
                                         dayRewardWindow})
        window->setActive(false);
    pauseBt->setActive(true);
    engine().camera().backgroundColor = kBlack;
    // A paused level leaves the scale at 0, which would freeze the next screen.
    engine().time().scale = 1;
    for (const Handle<Object>& light : levelLights) light->setActive(false);
}

// Only a level and a result can refuse; the other states return true.
bool Ui::enter(std::string_view state) {
    if (state == kLevel) return startLevel();
    if (isResult(state)) return openResult(*this, state);
    // With 500 gold and 75 still falling, the label goes from 425 to 500 before the window opens.
    if (state == kSpin || state == kShop || state == kNoMoney || state == kRestoreLife || state == kRestoreLifeToPlay)
        showAllGold();

    if (state == kMainMenu) {
        openMainMenu();
    } else if (state == kBlank) {
        ChangeStatBlank();
    } else if (state == kLevelSelect) {
        openMap();
    } else if (state == kLevelUp) {
        openLadder();
    } else if (state == kSpin) {
        openSlotMachine();
    } else if (state == kShop) {
        openShopWindow();
    } else if (state == kNoMoney) {
        openOffer(*nomoneyWindow);
    } else if (state == kRestoreLife || state == kRestoreLifeToPlay) {
        // Set on each life offer, so that an ordinary one clears it. RestoreLifes reads it to go
        // straight to the level.
        lifeForAPlay_ = state == kRestoreLifeToPlay;
        Object& window = game().adsManager->adsEnabled ? *restoreLifeWindow : *restoreLifeWindow_noads;
        window.get<RestoreLifeScreen>()->Init(state == kRestoreLifeToPlay);
        openOffer(window);
    } else if (state == kLoseBg) {
        losebg->setActive(true);
    }
    return true;
}

void Ui::openMainMenu() {
    for (const Handle<Object>& light : levelLights) light->setActive(false);
    mainMenuWindow->setActive(true);
    mainMenu_mc->setActive(true);
    pauseBt->setActive(false);
    engine().camera().backgroundColor = coverBgColor;
    game().PlaySound(sound_id::kMenuMusic);
    // The first opening, made by onCreate, shows no advert.
    if (menuOpenedBefore) game().adsManager->ShowInterstitial(after_ads::kNothing);
    menuOpenedBefore = true;
}

bool Ui::startLevel() {
    // Checked before anything is blanked, so the screen that asked stays behind the offer.
    if (progress().life < 1) {
        ChangeStatButDontCloseCurrent(kRestoreLifeToPlay);
        return false;
    }
    // The life moves to savedLife, and ProcessTime counts both: 5 lives become 4 + 1, so a full
    // set still reads as full during the level.
    progress().life -= 1;
    progress().savedLife = 1;
    ChangeStatBlank();
    pause(false);
    game().StartLevel();
    SaveSystem::SaveGame();
    ProcessTime();

    ingameUiWindow->setActive(true);
    hud().prizeImage->setActive(false);
    for (const Handle<Object>& light : levelLights) light->setActive(true);
    game().PlaySound(sound_id::kIngameMusic);
    track(levelStartEvent(progress().levelsArraySave, game().currentLevelNo));
    return true;
}

void Ui::openShopWindow() {
    // An offer can lead to the shop, and closeOverlay closes only what tmpStat names, so the
    // offers are hidden here.
    for (const Handle<Object>& offer : {restoreLifeWindow, restoreLifeWindow_noads, nomoneyWindow})
        offer->setActive(false);
    menuUiWindow->setActive(true);
    shopWindow->setActive(true);
    // The level is held rather than paused, and closeOverlay releases it when the shop closes.
    if (Level* level = currentLevel(); level && stat == kLevel) level->hold();
    initShop();
    game().PlaySound(sound_id::kClick);
    game().TrackEvent("button_click", "name", "shop");
}

void Ui::openOffer(Object& window) {
    shopWindow->setActive(false);
    window.setActive(true);
    game().PlaySound(sound_id::kQuestion);
    game().PlaySound(sound_id::kClick);
}

void Ui::ChangeStatBack() {
    engine().log("ChangeStatBack tmpStat=" + tmpStat + " stat=" + stat);
    pause(false);
    // With the shop open over the map, the first call closes the shop and the second goes to the
    // main menu.
    if (closeOverlay())
        tmpStat = stat;
    else
        leaveBaseScreen();
}

// Goes by tmpStat alone. A result is not closed here, so going back from one leaves the level for
// the map.
bool Ui::closeOverlay() {
    if (tmpStat == kShop) {
        shopWindow->setActive(false);
        // On the map this window belongs to the screen; in a level only the shop brought it up.
        if (stat == kLevel) menuUiWindow->setActive(false);
        if (Level* level = currentLevel(); level && stat == kLevel) {
            level->release();
            // The booster slot, for what may just have been bought.
            level->addNextBlockInQueue(1, 0.5f, true);
        }
    } else if (tmpStat == kRestoreLife || tmpStat == kRestoreLifeToPlay) {
        // Both are hidden, since the choice between them hung on adsEnabled when the offer opened.
        restoreLifeWindow->setActive(false);
        restoreLifeWindow_noads->setActive(false);
    } else if (tmpStat == kNoMoney) {
        nomoneyWindow->setActive(false);
    } else {
        return false;
    }
    return true;
}

void Ui::leaveBaseScreen() {
    // ChangeStat has the same guard, but quitting and closing the slot machine do not pass through
    // it.
    if (reelsTurning()) return;
    if (stat == kMainMenu) {
        engine().system().quit();
    } else if (stat == kLevelSelect) {
        ChangeStat(kMainMenu);
    } else if (stat == kLevelSelectSpin) {
        spinWindow->setActive(false);
        spinHelpWindow->setActive(false);
        // The map lies under the machine, so renaming the base screen is enough and nothing is
        // blanked.
        stat = kLevelSelect;
    } else if (stat == kLevel || (stat == kLevelUp && ladderSettled())) {
        ChangeStat(kLevelSelect);
    }
}

void Ui::pause(bool how, bool withWindow) {
    Level* level = stat == kLevel ? currentLevel() : nullptr;
    // A level that is won or lost waits for its result, or stands under it: it is paused no more.
    const bool ended = level && level->gameEnded;
    // Only pausing is refused. Resuming goes on, so that time and sound are restored even under a
    // result.
    if (how && ended) return;
    if (how) {
        HidePopup();
        // Outside a level the clock keeps running.
        if (stat == kLevel) engine().time().scale = 0;
        if (level) level->untouchBlocksInQueue();
    } else {
        // The blocks of an ended level stay out of reach even when time resumes.
        if (level && !ended) level->dotouchBlocksInQueue();
        engine().time().scale = 1;
    }
    pauseWindow->setActive(how && withWindow);
    // Stays hidden while paused, on the main menu and once the level has ended, where levelEnded
    // has already removed it.
    pauseBt->setActive(!how && stat != kMainMenu && !ended);
    game().soundManager->Pause(how);
    game().PlaySound(sound_id::kClick);
}

}  // namespace qx
