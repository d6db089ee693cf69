#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

struct Progress;
struct SaveSystemData;

/// Keeps the progress of `GameManager::inst` between runs.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// In the data folder.
    static constexpr std::string_view savePath = "quillexgamesave.save";
    /// Where a save file that cannot be read is kept beside the new one: the first of these names that is free, from 1.
    static std::string keptPath(int number);

    /// What it remembers during a run. The level manager holds it, so that it ends with the game.
    struct State {
        bool doSaves = true;
        /// The sentence that the player was shown when saving began to fail; empty while saves reach the file.
        std::string failureNotice;
        /// An unreadable file stands at the save's name and could not be moved aside, so no save may replace it.
        bool unreadableInPlace = false;
    };

    /// What decides between two copies of a game: the one with more levels completed, then the one with more
    /// experience, and between equals the one saved later by a clock that the zone does not move.
    struct Standing {
        int completedLevels = 0;
        int exp = 0;
        double savedTimeUtc = 0;

        static Standing of(const Progress& game);
        /// Of a record in the file's form; nothing if it cannot be read.
        static std::optional<Standing> of(std::string_view bytes);
        auto operator<=>(const Standing&) const = default;
    };

    /// Writes the whole progress to the file at once and hands the same bytes to the cloud. When the write fails, the
    /// old file stays and play goes on; the player is told when saving begins to fail, and the notice goes when a save
    /// succeeds.
    static void SaveGame();

    /// Whether the file was applied. One that is missing or unreadable changes nothing; an unreadable one, whether
    /// damaged or no save file at all, is moved aside to a `keptPath`, logged in one line, and the player is told.
    static bool LoadGame();
    /// Applies a readable record and refills the lives, unless the running game stands above it: then the running
    /// game is saved instead, so that it reaches the copy. A tie goes to the record. Returns whether it was applied.
    static bool LoadGameData(const SaveSystemData& data);
    /// The same, for a sign-in on a device that may have been played signed out; the winner is saved at once, so that
    /// the file and the copy agree.
    static bool LoadGameDataAtSignIn(const SaveSystemData& data);

    /// Grants the lives earned while the game was closed or in the background. Does not save.
    static void RestoreTimeSave();

    /// Seconds from 1900-01-01 00:00 to now on the local clock.
    static double LocalTime();
    /// The same in UTC, which a change of zone or summer time does not move.
    static double UniversalTime();
    static std::string EncryptDecrypt(std::string szPlainText);

private:
    /// Moves the unreadable file out of the save's way; false when it stays where it is.
    static bool keepUnreadable();
    /// Tells the player when saving begins to fail, and takes it back once a save succeeds.
    static void reportWrite(bool written);
    /// The record applied to a copy of the running progress; nothing if it cannot be read.
    static std::optional<Progress> restore(const SaveSystemData& data);
    /// Applies the record and refills the lives, or else saves the running state so that it reaches the copy too.
    static bool merge(const Progress& restored, bool restoredWins);
};

}  // namespace qx
