#pragma once

#include <array>
#include <functional>

#include "core/progress/records.hpp"
#include "meta/meta_screens.hpp"
#include "meta/slot_machine/level_preview.hpp"
#include "meta/slot_machine/spin.hpp"

namespace qx {

class Button;
struct LevelStat;

/// Before a normal level: three reels that decide the level's bonus.
class SlotMachine : public Component {
public:
    /// In `prizeSprites`, before and after the twelve bonuses.
    static constexpr int kEmptyPrize = 0;
    static constexpr int kNoPrize = 13;

    explicit SlotMachine(MetaScreens& screens) : screens_(screens) {}

    // One of each for every reel.
    std::vector<Handle<Spin>> slotMachines;
    std::vector<Handle<Object>> slotMachines_locks;
    std::vector<Handle<Object>> slotMachinesEffects;

    Handle<Button> playButton;
    Handle<Button> backButton;
    Handle<Button> helpButton;
    Handle<Button> spinButton;
    Handle<Object> spinButton_free;
    Handle<Object> spinButton_cost;
    Handle<Object> spinButton_ad;
    Handle<Object> spinButton_ad_grey;

    Handle<Image> prizeImage;
    std::vector<Sprite> prizeSprites;
    /// Told the text id that explains the prize; an empty one while the reels turn.
    std::function<void(std::string_view)> describePrize;
    Handle<Object> glowPart;
    Handle<Object> blowPart;
    Handle<Object> endPart;
    Template luckSpin_pt = nullptr;
    Template luckBtn_pt = nullptr;

    Handle<Object> tutorialSpin;
    Handle<Object> tutorialPlay;
    LevelPreview preview;

    /// Prepares the machine for the level picked last.
    void Init();
    /// Takes payment and spins.
    void DoSpin();
    /// Spins without asking for payment.
    void DoSpinAfterCheck();
    /// Makes a thousand spins that are neither shown nor stored, and logs how many matched.
    void DoTestSpins();
    /// While it does, nothing may close the machine, so that the player sees the spin end as it was saved.
    bool turning() const { return machinesActivated_ > 0; }

    // For the reels.
    void Report(Symbol _result, int machineId);
    void StopPartAnim(int machineId);

private:
    /// Works out where the reels that `turning` marks will stop, draws the prize, and saves it all with the payment.
    void storeOutcome(const std::array<bool, kReelCount>& turning);
    void settle();
    std::string_view drawPrize(int matches) const;
    void AnimateResult(std::string_view stringResult, int prizeSpriteIndex = -1);
    void markHeldReels();
    void showPayment(bool spinning);
    void enableButtons(bool enabled);
    void hidePrizeEffects();
    void AddLuckPaticles(Vec2 pos, Template part);
    /// A delayed call that the next Init cancels.
    void later(float delay, std::function<void()> action);
    bool holds(const Spin& reel) const;
    LevelStat& entry() const;

    MetaScreens& screens_;
    int machinesActivated_ = 0;  ///< Reels yet to report.
    int result_ = 0;             ///< Matches, counting those reels.
    int spinCost_ = 0;
    int freeSpins_ = 0;
    int spinsNum_ = 0;  ///< Paid spins.
    int levelNo_ = 0;
    int levelOrder_ = 0;
    bool showTutorialOnPlayBtn_ = false;
    bool neverSpinBefore_ = true;
    std::string_view prize_;  ///< Of the spin under way.

    bool testSpins_ = false;
    int testSpinsCount_ = 0;
    std::array<int, 4> testSpinsWins_{};  ///< By number of matches.
};

}  // namespace qx
