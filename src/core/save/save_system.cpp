#include "core/save/save_system.hpp"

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
    manager.saves_.hasSaved = true;
    manager.savedTime = LocalTime();

    std::string bytes = SaveSystemData(manager).toBytes();
    if (!engine().storage().write(savePath, bytes)) engine().log("Error writing the save file");
    if (manager.publishingVersion == publishing_version::kGooglePlay) manager.cloud_.SaveGame(std::move(bytes));
}

bool SaveSystem::hasSaved() {
    return progress().saves_.hasSaved;
}

bool SaveSystem::LoadGame() {
    const std::optional<std::string> bytes = engine().storage().read(savePath);
    const std::optional<SaveSystemData> data = bytes ? SaveSystemData::fromBytes(*bytes) : std::nullopt;
    return data && LoadGameData(*data);
}

bool SaveSystem::LoadGameData(const SaveSystemData& data) {
    LevelManager& manager = progress();
    Progress& running = manager;
    // Into a copy first: an unreadable record has no say in which save is the newer.
    Progress restored = running;
    if (!data.RestoreSave(restored, manager.levelsSetup)) return false;

    engine().log("data.savedTime=" + doubleText(restored.savedTime));
    if (manager.saves_.lastSaveTime > restored.savedTime) {
        SaveGame();
        return false;
    }
    manager.saves_.lastSaveTime = restored.savedTime;
    running = restored;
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
