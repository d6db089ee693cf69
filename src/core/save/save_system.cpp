#include "core/save/save_system.hpp"

#include <utility>

#include "core/progress/lives_refill.hpp"
#include "core/root_access.hpp"
#include "core/save/save_system_data.hpp"
#include "platform/engine.hpp"
#include "platform/formats/number_text.hpp"
#include "platform/storage/storage.hpp"

namespace qx {
namespace {

Engine& engine() {
    return game().engine();
}

}  // namespace

void SaveSystem::SaveGame() {
    LevelManager& manager = progress();
    if (!manager.saves_.doSaves) return;
    manager.savedTime = LocalTime();

    std::string bytes = SaveSystemData(manager).toBytes();
    if (!engine().storage().write(savePath, bytes)) engine().log("Error writing the save file");
    if (manager.publishingVersion == publishing_version::kGooglePlay) manager.cloud_.SaveGame(std::move(bytes));
}

bool SaveSystem::LoadGame() {
    const Storage& storage = engine().storage();
    const std::optional<std::string> bytes = storage.read(savePath);
    const std::optional<SaveSystemData> data = bytes ? SaveSystemData::fromBytes(*bytes) : std::nullopt;
    const std::optional<Progress> restored = data ? restore(*data) : std::nullopt;
    if (!restored) {
        // Whatever it is, it counts as no save, and the next save replaces it.
        if (bytes || storage.exists(savePath)) engine().log("The save file cannot be read: playing without it");
        return false;
    }
    return merge(*restored, progress().saves_.lastSaveTime <= restored->savedTime);
}

bool SaveSystem::LoadGameData(const SaveSystemData& data) {
    const std::optional<Progress> restored = restore(data);
    return restored && merge(*restored, progress().saves_.lastSaveTime <= restored->savedTime);
}

bool SaveSystem::LoadGameDataAtSignIn(const SaveSystemData& data) {
    const std::optional<Progress> restored = restore(data);
    if (!restored) return false;
    const auto headway = [](const Progress& game) { return std::pair(game.completedLevels(), game.exp); };
    const Progress& running = progress();
    const bool applied = headway(*restored) == headway(running)
                             ? merge(*restored, progress().saves_.lastSaveTime <= restored->savedTime)
                             : merge(*restored, headway(*restored) > headway(running));
    if (applied) SaveGame();
    return applied;
}

std::optional<Progress> SaveSystem::restore(const SaveSystemData& data) {
    // Into a copy first: an unreadable record has no say in which save wins.
    Progress restored = progress();
    if (!data.RestoreSave(restored, progress().levelsSetup)) return std::nullopt;
    engine().log("data.savedTime=" + doubleText(restored.savedTime));
    return restored;
}

bool SaveSystem::merge(const Progress& restored, bool restoredWins) {
    LevelManager& manager = progress();
    if (!restoredWins) {
        SaveGame();
        return false;
    }
    manager.saves_.lastSaveTime = restored.savedTime;
    static_cast<Progress&>(manager) = restored;
    RestoreTimeSave();
    return true;
}

void SaveSystem::RestoreTimeSave() {
    const double now = LocalTime();
    if (const std::optional<RefillReport> refill = refillLives(progress(), now))
        engine().log("LLLLLLLLLLLLL timePassed=" + doubleText(refill->timePassed) + ' ' + doubleText(refill->since) +
                     ' ' + doubleText(now));
}

double SaveSystem::LocalTime() {
    return engine().system().localTime();
}

std::string SaveSystem::EncryptDecrypt(std::string szPlainText) {
    return SaveSystemData::EncryptDecrypt(std::move(szPlainText));
}

}  // namespace qx
