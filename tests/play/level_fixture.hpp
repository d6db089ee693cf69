#pragma once

#include <string>
#include <vector>

#include "core/root_access.hpp"
#include "drive/grid_watch.hpp"
#include "headless/headless.hpp"
#include "play/blocks/block.hpp"
#include "play/level_parts.hpp"
#include "play/level_screens.hpp"

namespace qx {

/// Notes what a level asks of the screens. Panels hold and release the level as the real ones do.
class FakeScreens final : public LevelScreens {
public:
    int enemiesKilled = 0;
    int stars = 0;
    int exp = 0;
    int bonusIconPops = 0;
    bool bonusIconShown = false;
    int shopOpenings = 0;
    std::vector<int> panels;
    std::vector<LevelOverlay> overlays;

    void SetupIngameInterface(std::string_view, int killed, int, int earned, int, int) override {
        enemiesKilled = killed;
        stars = earned;
    }
    void UpdateEnemiesUi(int killed, int) override { enemiesKilled = killed; }
    void UpdateStarsUi(int earned, int, int) override { stars = earned; }
    void AnimateStarsUi() override {}
    Vec2 starTarget() const override { return {360, 1200}; }
    void AddExp(int howMuch) override { exp += howMuch; }
    void AnimateBonus() override { bonusIconShown = true; }
    void AnimateBonusIcon() override { ++bonusIconPops; }
    void ShowTutorialIngame(int no) override;
    void ShowTutorialIngame(int no, Vec2) override { ShowTutorialIngame(no); }
    void SetTutorialIngame(int, Vec2) override {}
    void HideTutorialIngame() override;
    void levelEnded() override {}
    void showOverlay(LevelOverlay overlay) override { overlays.push_back(overlay); }
    void openShop() override { ++shopOpenings; }
};

/// The root object and the real level templates, with no screens. The player owns no booster. One at a time.
class LevelFixture : public Headless {
public:
    explicit LevelFixture(HeadlessOptions initial = {});

    FakeScreens screens;

    /// Five open lines with stop row 3, eleven rows, red, blue and wild blocks, and 24 mobs of the first kind.
    static LevelSetupObject plainRecord();

    /// Starts a level of the catalogue through the level manager. Its intro is still to play.
    Level& startEntry(std::string_view levelSetupId, std::string_view bonus = bonus_id::kNone);
    /// Starts a level from a record of the test's own. Its intro is still to play.
    Level& start(const LevelSetupObject& record, std::string_view bonus = bonus_id::kNone);
    /// The same, played until the queue is full, and with no spawn tick and no turn due: mobs and towers act, but
    /// nothing else happens until the test lowers `nextSpawnTime` or `turnTime`. Sounds and log start empty.
    Level& startQuiet(const LevelSetupObject& record = plainRecord(), std::string_view bonus = bonus_id::kNone);

    Level& level() const;

    /// Puts a block into a cell, without star points. It must not merge on the spot.
    Block& put(int row, int column, std::string_view request);
    /// Puts mob `number`, 1 to 15, into an empty cell.
    Enemy& putMob(int row, int column, float life = 10, int number = 1);
    /// The same, but it never moves or attacks.
    Enemy& putStillMob(int row, int column, float life = 10);

    /// What is wrong with the grid, if anything.
    std::string gridFault() { return grid_.fault(level()); }

private:
    void removeLevel();

    GridWatch grid_;
};

}  // namespace qx
