#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/playable_level.hpp"
#include "core/progress/progress.hpp"
#include "core/save/cloud_save.hpp"
#include "core/save/save_system.hpp"
#include "leveldata/levels_setup.hpp"

namespace qx {

class Font;

/// The player's progress in a running game: it loads it, starts levels from it and records their results in it.
class LevelManager final : public Component, public Progress {
public:
    /// The service must last for the whole run.
    explicit LevelManager(GamesService& gamesService) : cloud_(*this, gamesService) {}

    std::vector<LevelTemplate> levelsArray;
    const LevelsSetup levelsSetup;
    Handle<PlayableLevel> currentLevel;
    /// Index of the level started last, as decimal text; empty before the first.
    std::string lastSelectedLevelNo;
    /// What the last result changed. The map plays it and resets it.
    std::optional<std::vector<WhatToUnlock>> unlockList;
    /// The coins of the boss just beaten, each the gold that it brings. The gold is granted with the result; the map
    /// shows the coins and clears the list.
    std::vector<int> bossDrop;

    /// For English, for other alphabets, and for Chinese.
    std::array<const Font*, 3> fontAssets{};
    const Font* fontAsset = nullptr;       ///< For the language that the game started in; null until the first frame.
    const Font* basicFontAsset = nullptr;  ///< For digits; null until the first frame.

    std::string publishingVersion{publishing_version::kGooglePlay};

    /// Starts that entry of the level table and uses up its bonus. The caller saves.
    void SetupLevel(int levelNo);
    void RemoveCurrentLevel();
    /// Records and saves the end of the level picked last: a win with that many stars, or a loss if they are negative.
    void reportLevel(int stars);

    /// One of the boosters that the player owns, or null.
    InAppItems* GetRandomInAppItem();
    /// The cover's login button.
    void TryLogin() { cloud_.TryLogin(); }
    /// Opens every level, or the first 120, and switches saving off for the rest of the run.
    void debug_UnlockLevels(bool all);

    void onFirstFrame() override;

private:
    friend class SaveSystem;

    void chooseFonts();
    Template returnLevelById(const std::string& id) const;
    void win(int levelNo, int stars);

    Handle<Object> currentLevelInst_;
    SaveSystem::State saves_;
    CloudSave cloud_;
};

}  // namespace qx
