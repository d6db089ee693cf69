/*
 * Starts and ends levels for a running game and keeps the player's progress in step with them. The
 * first frame loads the save; SetupLevel builds the scene object for a table entry and uses up
 * that entry's bonus, and reportLevel books the outcome. A win goes through win(), which changes
 * the same progress fields, and reportLevel saves once those changes are in place.
 */
#include "core/level_manager.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "audio/sound_manager.hpp"
#include "core/progress/boss_reward.hpp"
#include "core/progress/coin_drop.hpp"
#include "core/progress/level_table.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"

namespace qx {
namespace {

constexpr int kDebugUnlockedLevels = 120;

/// An index outside the table is logged and replaced by the nearest entry.
int validIndex(const Engine& engine, int levelNo) {
    if (levelNo < 0 || levelNo >= kLevelCount)
        engine.log("error: levelsArraySave.Length=" + std::to_string(kLevelCount) +
                   "; levelNo=" + std::to_string(levelNo));
    // With 205 levels, 205 becomes 204 and -1 becomes 0, so the result can index the table.
    return std::clamp(levelNo, 0, kLevelCount - 1);
}

}  // namespace

void LevelManager::onFirstFrame() {
    if (game().levelManager != this) return;  // On a second root object, which is on its way out.

    chooseFonts();
    // The load comes before Unmute, which needs the loaded soundOptions, and before the cloud,
    // whose read is weighed against the loaded game.
    SaveSystem::LoadGame();
    game().soundManager->Unmute(soundOptions);
    if (game().screens) game().screens->StartDoTime();
    cloud_.start();
}

void LevelManager::chooseFonts() {
    const auto [basic, alphabetic, chinese] = fontAssets;
    const std::string& language = game().lang->language;
    basicFontAsset = basic;
    if (language == language_name::kChineseSimplified)
        fontAsset = chinese;
    else
        fontAsset = language == language_name::kEnglish ? basic : alphabetic;
}

void LevelManager::SetupLevel(int levelNo) {
    // The old level goes first: its leave() may still report a result, which changes the table
    // that is read below.
    RemoveCurrentLevel();
    levelNo = validIndex(engine(), levelNo);
    LevelStat& entry = levelsArraySave[levelNo];

    const Template recipe = returnLevelById(entry.id);
    // An unknown id falls back to the first template; at() throws if there is none.
    currentLevelInst_ = engine().world().instantiate(recipe ? recipe : levelsArray.at(0).recipe, Vec2(0));
    currentLevel = currentLevelInst_->get<PlayableLevel>();
    lastSelectedLevelNo = std::to_string(levelNo);
    currentLevel->bonus = entry.bonus;
    currentLevel->SetupLevel(levelsSetup.GetLevelSetupObjectById(entry.levelSetupId));

    // The level holds its own copy of the bonus by now, so clearing the entry keeps the next start
    // from using it again.
    entry.freeSpins = 0;
    entry.slotPositions.clear();
    entry.bonus = bonus_id::kNone;
    game().LogLevelEvent(game().currentLevelNo, level_event::kStart);
}

Template LevelManager::returnLevelById(const std::string& id) const {
    engine().log("returnLevelById id=" + id);
    for (const LevelTemplate& level : levelsArray)
        if (level.levelId == id) return level.recipe;
    engine().log("Error: no level with id=" + id);
    return nullptr;
}

void LevelManager::RemoveCurrentLevel() {
    // The handle is emptied before leave() runs, so a nested call finds nothing to remove and the
    // object is destroyed once.
    const Handle<Object> leaving = std::exchange(currentLevelInst_, nullptr);
    if (!leaving) return;
    currentLevel->leave();
    leaving->destroy();
}

void LevelManager::reportLevel(int stars) {
    const int levelNo = game().currentLevelNo;
    engine().log("reportLevel stars=" + std::to_string(stars));
    savedLife = 0;
    // Present but empty after a loss; win() replaces it with the real changes.
    unlockList.emplace();
    bossDrop.clear();
    if (stars >= 0) win(validIndex(engine(), levelNo), stars);
    SaveSystem::SaveGame();
    game().LogLevelEvent(levelNo, level_event::kEnd, stars);
}

void LevelManager::win(int levelNo, int stars) {
    CoreScreens* screens = game().screens;
    unlockList = recordWin(levelsArraySave, levelNo, stars);
    if (levelsArraySave[levelNo].isBoss()) {
        const std::vector<InAppItems> reward = drawBossReward(engine().random());
        for (const InAppItems& item : reward) grant(item.id, item.num);
        if (screens) screens->initBonusWindow(reward);
        bossDrop = drawBossDrop(engine().random(), levelNo);
        gold += std::accumulate(bossDrop.begin(), bossDrop.end(), 0);
    }
    life = std::min(life + 1, maxLife);
    if (screens) screens->ProcessTime();
}

InAppItems* LevelManager::GetRandomInAppItem() {
    std::vector<InAppItems*> ownedItems;
    // The pointers lead into itemsSave, so the one returned is good only until that vector grows.
    for (InAppItems& item : itemsSave)
        if (item.num > 0) ownedItems.push_back(&item);
    return ownedItems.empty() ? nullptr : engine().random().pick(ownedItems);
}

void LevelManager::debug_UnlockLevels(bool all) {
    for (int i = 0; i < (all ? kLevelCount : kDebugUnlockedLevels); ++i) levelsArraySave[i].locked = false;
    saves_.doSaves = false;
}

}  // namespace qx
