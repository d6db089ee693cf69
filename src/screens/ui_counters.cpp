#include <algorithm>

#include "core/root_access.hpp"
#include "meta/map/level_select_level_button.hpp"
#include "platform/engine.hpp"
#include "platform/ui/label.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

/// "00:05", "00:45", "1:05", "14:59".
std::string countdownText(int seconds) {
    const std::string minutes = seconds < 60 ? "00" : std::to_string(seconds / 60);
    return minutes + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
}

}  // namespace

void Ui::StartDoTime() {
    DoTime();
}

void Ui::DoTime() {
    routines().every(1, [this] { ProcessTime(); });
}

void Ui::ProcessTime() {
    LevelManager& lives = progress();
    Label& timer = *life->find<Label>();
    // The life spent on a running level still counts.
    const auto present = [&lives] { return lives.life + lives.savedLife; };
    const auto showFull = [&] {
        showText(timer, "full");
        life_num->setActive(false);
    };
    if (present() >= lives.maxLife) return showFull();

    lives.lifeTimer -= 1;
    lives.savedTime = engine().system().localTime();
    timer.setFont(lives.basicFontAsset);
    if (lives.lifeTimer < 1) {
        lives.life += 1;
        lives.lifeTimer = lives.maxLifeTimer;
        if (present() == lives.maxLife) showFull();
        SaveSystem::SaveGame();
    } else {
        life_num->setActive(true);
        life_num->find<Label>()->setText(std::to_string(present()));
        timer.setText(countdownText(lives.lifeTimer));
    }
}

void Ui::RestoreLifes(int num, bool playAfter) {
    progress().life = std::min(progress().life + num, progress().maxLife);
    SaveSystem::SaveGame();
    ProcessTime();
    if (!playAfter) return;
    // A level that was started without a life, or the slot machine that is open, has been through its door already.
    if (lifeForAPlay_ || stat == screen_id::kLevelSelectSpin) return ChangeStat(screen_id::kLevel);
    openLevelInView();
}

void Ui::openLevelInView() {
    const int index = game().levelInView();
    if (closeOverlay()) tmpStat = stat;
    game().pickLevel(index);
    // Its slot machine first, so that a free spin is offered before the level's start would clear it.
    if (!opensThroughSlotMachine(index, progress().levelsArraySave.at(static_cast<std::size_t>(index))))
        return ChangeStat(screen_id::kLevel);
    if (stat != screen_id::kLevelSelect) ChangeStat(screen_id::kLevelSelect);
    offerSpin();
}

void Ui::UpdateGold(bool doSave) {
    // Coins still falling on the map leave their gold out, until a window that spends or shows gold opens.
    money->find<Label>()->setText(std::to_string(progress().gold - std::min(goldOnItsWay, progress().gold)));
    refreshShopButtons();
    if (doSave) SaveSystem::SaveGame();
}

void Ui::showAllGold() {
    goldOnItsWay = 0;
    UpdateGold(false);
}

void Ui::goldArrived(int amount) {
    goldOnItsWay = std::max(goldOnItsWay - amount, 0);
    UpdateGold(false);
}

void Ui::GetCoins() {
    addGold(kAdvertGold);
}

void Ui::debug_1000coins() {
    addGold(1000);
}

void Ui::addGold(int amount) {
    progress().gold += amount;
    UpdateGold(true);
}

}  // namespace qx
