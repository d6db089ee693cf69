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

/// Notices for the player, in the question window: text ids, but for the one that names the folder.
constexpr std::string_view kKeptNotice = "save_kept";
constexpr std::string_view kFailedNotice = "save_failed";                  ///< With the folder in place of {folder}.
constexpr std::string_view kFailedNoticeNoFolder = "save_failed_browser";  ///< Where storage is no folder.
constexpr std::string_view kFolderMark = "{folder}";
/// How much later than the save before it a save is stamped when the clock has gone back.
constexpr double kLeastStep = 0.001;

Engine& engine() {
    return game().engine();
}

/// A text id, or the sentence that names the folder.
std::string failureNotice(const Storage& storage) {
    const std::string place = storage.place();
    if (place.empty()) return std::string(kFailedNoticeNoFolder);
    std::string sentence = game().GetText(kFailedNotice);
    if (const std::size_t mark = sentence.find(kFolderMark); mark != std::string::npos)
        sentence.replace(mark, kFolderMark.size(), place);
    return sentence;
}

}  // namespace

void SaveSystem::SaveGame() {
    LevelManager& manager = progress();
    if (!manager.saves_.doSaves) return;
    manager.savedTime = LocalTime();
    // A clock set back must not make this save look older than the one that it follows.
    manager.savedTimeUtc = std::max(UniversalTime(), manager.savedTimeUtc + kLeastStep);

    std::string bytes = SaveSystemData(manager).toBytes();
    // An unreadable file that could not be moved aside keeps its place until it can be.
    bool& blocked = manager.saves_.unreadableInPlace;
    if (blocked) blocked = !keepUnreadable();
    reportWrite(!blocked && engine().storage().write(savePath, bytes));
    if (manager.publishingVersion == publishing_version::kGooglePlay) manager.cloud_.SaveGame(std::move(bytes));
}

bool SaveSystem::LoadGame() {
    const Storage& storage = engine().storage();
    const std::optional<std::string> bytes = storage.read(savePath);
    const std::optional<SaveSystemData> data = bytes ? SaveSystemData::fromBytes(*bytes) : std::nullopt;
    const std::optional<Progress> restored = data ? restore(*data) : std::nullopt;
    if (!restored) {
        // Whatever it is, it counts as no save; it may still be all that the player has, so no save replaces it.
        if (bytes || storage.exists(savePath)) {
            if (!keepUnreadable()) {
                engine().log("The save file cannot be read, nor moved aside: no save will replace it");
                progress().saves_.unreadableInPlace = true;
            }
            if (CoreScreens* screens = game().screens) screens->showNotice(kKeptNotice);
        }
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

std::string SaveSystem::keptPath(int number) {
    const std::string_view stem = savePath.substr(0, savePath.rfind('.'));
    const std::string_view extension = savePath.substr(stem.size());
    return std::string(stem)
        .append("-unreadable")
        .append(number > 1 ? "-" + std::to_string(number) : "")
        .append(extension);
}

bool SaveSystem::keepUnreadable() {
    constexpr int kMostKept = 1000;
    Storage& storage = engine().storage();
    int number = 1;
    while (number < kMostKept && storage.exists(keptPath(number))) ++number;
    const std::string kept = keptPath(number);
    if (!storage.rename(savePath, kept)) return false;
    engine().log("The save file cannot be read: kept as " + kept + ", playing without it");
    return true;
}

void SaveSystem::reportWrite(bool written) {
    std::string& notice = progress().saves_.failureNotice;
    if (!written) engine().log("Error writing the save file");
    if (written == notice.empty()) return;
    CoreScreens* screens = game().screens;
    if (written) {
        if (screens) screens->withdrawNotice(notice);
        notice.clear();
    } else {
        notice = failureNotice(engine().storage());
        if (screens) screens->showNotice(notice);
    }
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
