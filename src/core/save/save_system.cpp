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

/// Notices for the player, in the question window: text ids, but for the one that names the folder.
constexpr std::string_view kKeptNotice = "save_kept";
constexpr std::string_view kFailedNotice = "save_failed";                  ///< With the folder in place of {folder}.
constexpr std::string_view kFailedNoticeNoFolder = "save_failed_browser";  ///< Where storage is no folder.
constexpr std::string_view kFolderMark = "{folder}";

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
