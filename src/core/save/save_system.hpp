#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace qx {

struct SaveSystemData;

/// Keeps the progress of `GameManager::inst` between runs.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// In the data folder.
    static constexpr std::string_view savePath = "quillexgamesave.save";

    /// What it remembers during a run. The level manager holds it, so that it ends with the game.
    struct State {
        bool doSaves = true;
        bool hasSaved = false;
        /// The save time of the record applied last. Saving never changes it.
        double lastSaveTime = std::numeric_limits<double>::lowest();
    };

    /// Writes the whole progress to the file at once and hands the same bytes to the cloud. When the write fails, the
    /// old file stays and play goes on.
    static void SaveGame();
    /// Whether this run has saved yet.
    static bool hasSaved();

    /// Whether the file was applied. One that is missing or unreadable changes nothing.
    static bool LoadGame();
    /// Applies a readable record and refills the lives, unless the record applied before it was saved later: then the
    /// running state is saved instead. Returns whether it was applied.
    static bool LoadGameData(const SaveSystemData& data);

    /// Grants the lives earned while the game was closed or in the background. Does not save.
    static void RestoreTimeSave();

    /// Seconds from 1900-01-01 00:00 to now on the local clock.
    static double LocalTime();
    static std::string EncryptDecrypt(std::string szPlainText);
};

}  // namespace qx
