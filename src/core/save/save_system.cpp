#include "core/save/save_system.hpp"

#include <algorithm>
#include <utility>

#include "core/progress/lives_refill.hpp"
#include "core/root_access.hpp"
#include "core/save/save_system_data.hpp"
#include "platform/engine.hpp"
#include "platform/formats/number_text.hpp"
#include "platform/storage/storage.hpp"

namespace qx {
namespace {

/// How much later than the save before it a save is stamped when the clock has gone back.
constexpr double kLeastStep = 0.001;

Engine& engine() {
    return game().engine();
}

}  // namespace

void SaveSystem::SaveGame() {
    LevelManager& manager = progress();
    if (!manager.saves_.doSaves) return;
    manager.savedTime = LocalTime();
    // A clock set back must not make this save look older than the one that it follows.
    manager.savedTimeUtc = std::max(UniversalTime(), manager.savedTimeUtc + kLeastStep);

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
    // The first record of a run stands above a new game whatever it holds.
    return merge(*restored, true);
}

bool SaveSystem::LoadGameData(const SaveSystemData& data) {
    const std::optional<Progress> restored = restore(data);
    return restored && merge(*restored, Standing::of(*restored) >= Standing::of(progress()));
}

bool SaveSystem::LoadGameDataAtSignIn(const SaveSystemData& data) {
    const bool applied = LoadGameData(data);
    if (applied) SaveGame();
    return applied;
}

SaveSystem::Standing SaveSystem::Standing::of(const Progress& game) {
    return {game.completedLevels(), game.exp, game.savedTimeUtc};
}

std::optional<SaveSystem::Standing> SaveSystem::Standing::of(std::string_view bytes) {
    const std::optional<SaveSystemData> data = SaveSystemData::fromBytes(bytes);
    Progress game = progress();
    if (!data || !data->RestoreSave(game, progress().levelsSetup)) return std::nullopt;
    return of(game);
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

double SaveSystem::UniversalTime() {
    return engine().system().universalTime();
}

std::string SaveSystem::EncryptDecrypt(std::string szPlainText) {
    return SaveSystemData::EncryptDecrypt(std::move(szPlainText));
}

}  // namespace qx
