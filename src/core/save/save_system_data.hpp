#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class LevelsSetup;
struct Progress;

/// The record that goes into the save file and the cloud. Every text in it is scrambled.
struct SaveSystemData {
    SaveSystemData() = default;
    explicit SaveSystemData(const Progress& progress);

    /// Nothing unless the bytes are a whole stream of this record with all its required members. Safe on any bytes.
    static std::optional<SaveSystemData> fromBytes(std::string_view bytes);
    std::string toBytes() const;

    /// Applies the record, bringing absurd values back to playable ones. When an entry cannot be read, it changes
    /// nothing and returns false.
    [[nodiscard]] bool RestoreSave(Progress& progress, const LevelsSetup& catalogue) const;

    /// Scrambles a text, or unscrambles a scrambled one. It keeps the curious out, no more.
    static std::string EncryptDecrypt(std::string szPlainText);

    std::vector<std::string> levelsArraySave;  ///< One JSON text for each entry.
    std::vector<std::string> itemsSave;
    // A save of an earlier version lacks all but the time, the lives, the gold and the sound option.
    std::optional<std::string> savedTime;
    std::optional<std::string> savedReward;
    std::optional<std::string> savedRewardTime;
    std::optional<std::string> life;
    std::optional<std::string> lifeTimer;
    std::optional<std::string> gold;
    std::optional<std::string> soundOptions;
    std::optional<std::string> canShowAds;
    std::optional<std::string> boosterBought;
    std::optional<std::string> exp;
    std::optional<std::string> expPicture;
    std::optional<std::string> addReward;
    /// Only in saves of this version and later; without it, `savedTime` stands in.
    std::optional<std::string> savedTimeUtc;
};

}  // namespace qx
