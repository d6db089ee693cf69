/*
 * Runs a three-reel machine whose outcome is settled the moment a spin starts. Init loads the
 * level's saved entry; DoSpin takes the payment or turns to an advert, and DoSpinAfterCheck starts
 * the reels and has the outcome worked out and saved. The reels then call Report as they stop, and
 * the last one leads through settle to AnimateResult, which shows the prize and turns the buttons
 * back on. During the show freeSpins_ and result_ repeat step by step what storeOutcome has
 * already saved, so both must follow the same rules.
 */
#include "meta/slot_machine/slot_machine.hpp"

#include <utility>

#include "ads/ads_manager.hpp"
#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

/// The level of the tutorial spin: its index in the table, which is also its number.
constexpr int kTutorialLevel = 4;
constexpr int kTestSpins = 1000;

Tween punch(Transform& transform, float strength, float duration) {
    // Starting from 1 keeps a punch begun during another from building on a half-grown size.
    transform.localScale = Vec2(1);
    return tween::punchScale(transform, Vec2(strength), duration, 0, 1);
}

}  // namespace

void SlotMachine::Init() {
    // Drops the delayed calls of the level before, such as a pending AnimateResult, which would
    // show the old prize here.
    tween::kill(*this);
    const int levels = static_cast<int>(progress().levelsArraySave.size());
    levelNo_ = game().currentLevelNo;
    if (levelNo_ >= levels) {
        engine().log("error: levelsArraySave.Length=" + std::to_string(levels) +
                     "; levelNo=" + std::to_string(levelNo_));
        levelNo_ = levels - 1;
    }
    // Taken from the picked number, not from the clamped levelNo_. The index finds the saved
    // entry, while this number sets the price of a spin.
    levelOrder_ = progress().returnLevelOrderNumber(game().currentLevelNo);
    const LevelStat& level = entry();
    const bool hasBonus = level.bonus != bonus_id::kNone;

    hidePrizeEffects();
    for (int k = 0; k < kReelCount; ++k) {
        Spin& reel = *slotMachines[k];
        slotMachinesEffects[k]->setActive(false);
        reel.machineId = k;
        // Without a stored bonus the reels go to their first symbol. A Luck shown here adds no
        // free spin, since level.freeSpins already includes it.
        reel.SetSpinPosition(hasBonus ? level.slotPositions.at(k) : 0);
        if (reel.result == Symbol::Luck)
            later(0.35f, [this, at = reel.transform().position()] { AddLuckPaticles(at, luckSpin_pt); });
    }
    freeSpins_ = level.freeSpins;
    spinsNum_ = level.spinsNumber;
    // The reel results and both counters must be in place by now, because this call marks the held
    // reels and shows the next payment. A level without a bonus gets the empty picture here, not
    // the kNoPrize one that follows a lost spin.
    AnimateResult(level.bonus, hasBonus ? -1 : kEmptyPrize);

    showText(*spinButton_free->find<Label>(Search::All), "free");

    tutorialSpin->setActive(false);
    tutorialPlay->setActive(false);
    // Set after AnimateResult, which would otherwise use the flag up and bring on the play hint
    // before the tutorial spin.
    showTutorialOnPlayBtn_ = levelNo_ == kTutorialLevel && freeSpins_ > 0;
    // A spin may have begun before the delay ends, and then the hint stays off.
    if (showTutorialOnPlayBtn_) later(0.4f, [this] { tutorialSpin->setActive(!turning()); });
    preview.show(progress().levelsSetup.GetLevelSetupObjectById(level.levelSetupId));
}

void SlotMachine::DoSpin() {
    switch (nextPayment(freeSpins_, spinsNum_)) {
        // The advert path returns at once, so no reel turns here and neverSpinBefore_ stays as it
        // was.
        case Payment::Advert: return game().adsManager->ShowRewarded(after_ads::kDoSpinAfterCheck);
        case Payment::Gold:
            // spinCost_ is the figure that showPayment last wrote on the button, so the charge
            // equals the price shown. Too little gold ends the call before anything changes.
            if (progress().gold < spinCost_) return screens_.offerGold();
            // Saved with the spin's result, which is known as it starts.
            progress().gold -= spinCost_;
            screens_.UpdateGold(false);
            game().TrackEvent("button_click", "name", "coin_gift");
            break;
        case Payment::Free:
            if (levelOrder_ == kTutorialLevel && neverSpinBefore_)
                game().TrackEvent("tutorial_free_gift", "", "");
            else
                game().TrackEvent("button_click", "name", "free_gift");
            break;
    }
    neverSpinBefore_ = false;
    DoSpinAfterCheck();
}

void SlotMachine::DoSpinAfterCheck() {
    tutorialSpin->setActive(false);
    prizeImage->sprite = prizeSprites[kEmptyPrize];
    hidePrizeEffects();
    machinesActivated_ = 0;
    // Starts as if all reels matched, and Report takes one off for each Lose. One held reel and
    // two losing ones end at 3 - 2 = 1.
    result_ = kReelCount;

    // Only a save from elsewhere can hold all three, and then no reel would ever report.
    const bool allHeld =
        std::all_of(slotMachines.begin(), slotMachines.end(), [this](auto& reel) { return holds(*reel); });
    std::array<bool, kReelCount> turning{};
    for (int k = 0; k < kReelCount; ++k) {
        Spin& reel = *slotMachines[k];
        // A held reel keeps its symbol and will not report in this spin, so it must stay out of
        // machinesActivated_.
        if (holds(reel) && !allHeld) continue;
        if (showTutorialOnPlayBtn_)
            reel.DoSpinCheat(*this, k == 0 ? Symbol::Win : Symbol::Lose);
        else
            reel.DoSpin(*this);
        turning[k] = true;
        ++machinesActivated_;
        slotMachinesEffects[k]->setActive(true);
    }
    // The counters change after the loop because holds() reads freeSpins_: with one free spin
    // left, taking it off earlier would release the held reels. They change before storeOutcome,
    // which saves them.
    if (freeSpins_ > 0)
        --freeSpins_;
    else
        ++spinsNum_;
    storeOutcome(turning);

    enableButtons(false);
    describePrize("");
    // Shows how the next spin will be paid, as the counters have already moved on.
    showPayment(true);
    game().PlaySound(sound_id::kSpinBtn);
    later(0.2f, [] { game().PlaySound(sound_id::kSpin); });
    engine().log("spinsNum ==" + std::to_string(spinsNum_));
}

void SlotMachine::DoTestSpins() {
    // The first call clears the tallies. Later calls come from settle, so the spins chain
    // themselves until the count is reached.
    if (!std::exchange(testSpins_, true)) {
        testSpinsCount_ = 0;
        testSpinsWins_ = {};
    }
    if (testSpinsCount_ >= kTestSpins) {
        std::string counts = "+++=== Spins=" + std::to_string(testSpinsCount_);
        for (int matches = 1; matches <= kReelCount; ++matches)
            counts += "; Wins" + std::to_string(matches) + "=" + std::to_string(testSpinsWins_[matches]);
        engine().log(counts);
        testSpins_ = false;
        // Back to the level's own state, with the buttons on.
        return Init();
    }
    engine().log("+= testSpinsCount=" + std::to_string(++testSpinsCount_));
    DoSpinAfterCheck();
}

void SlotMachine::Report(Symbol _result, int machineId) {
    --machinesActivated_;
    StopPartAnim(machineId);
    if (_result == Symbol::Lose) --result_;
    if (_result == Symbol::Luck) {
        // storeOutcome has counted this free spin in the save already; here the live counter
        // catches up.
        ++freeSpins_;
        AddLuckPaticles(slotMachines[machineId]->transform().position(), luckSpin_pt);
    }
    game().PlaySound(sound_id::kSpinMatch);
    // The count went down above, so this is true for the last reel to stop.
    if (!turning()) settle();
}

void SlotMachine::StopPartAnim(int machineId) {
    slotMachinesEffects[machineId]->setActive(false);
}

// Must run after the reels have started, because their start sets landing(), and after the
// counters have taken the payment.
void SlotMachine::storeOutcome(const std::array<bool, kReelCount>& turning) {
    int matches = 0;
    int freeSpins = freeSpins_;
    std::vector<int> positions;
    for (int k = 0; k < kReelCount; ++k) {
        const Spin& reel = *slotMachines[k];
        positions.push_back(turning[k] ? reel.landing() : reel.spinPosition);
        const Symbol symbol = reel.symbolAt(positions.back());
        if (symbol != Symbol::Lose) ++matches;
        // A held Luck gave its free spin when it landed and is not counted again. With one free
        // spin left after payment and one new Luck among two matches, two are saved.
        if (turning[k] && symbol == Symbol::Luck) ++freeSpins;
    }
    // A full match ends the free spins, just as settle does for the live counter.
    if (matches == kReelCount) freeSpins = 0;
    prize_ = drawPrize(matches);
    // Test spins leave here, before the level's entry is touched.
    if (testSpins_) return;

    // Stored with the payment, so that a spin cut short by the end of the game is still had.
    LevelStat& level = entry();
    level.bonus = prize_;
    level.slotPositions = std::move(positions);
    level.freeSpins = freeSpins;
    level.spinsNumber = spinsNum_;
    SaveSystem::SaveGame();
}

void SlotMachine::settle() {
    engine().log("Reported result: " + std::to_string(result_));
    if (result_ == kReelCount) freeSpins_ = 0;
    if (testSpins_) {
        ++testSpinsWins_[result_];
        return DoTestSpins();
    }
    glowPart->setActive(true);
    // The buttons stay off through this pause, although turning() is already false.
    later(0.4f, [this, prize = prize_] { AnimateResult(prize); });
}

// No match draws nothing. The tutorial spin with one match gets a fixed bonus in place of the
// drawn one.
std::string_view SlotMachine::drawPrize(int matches) const {
    if (matches == 0) return bonus_id::kNone;
    const std::string_view drawn = engine().random().pick(prizeTier(matches));
    return matches == 1 && showTutorialOnPlayBtn_ ? bonus_id::kT3SuperColor : drawn;
}

void SlotMachine::AnimateResult(std::string_view stringResult, int prizeSpriteIndex) {
    // Clears the flag once the tutorial spin has used it for its forced reels and its prize, so
    // later spins are ordinary.
    if (std::exchange(showTutorialOnPlayBtn_, false)) tutorialPlay->setActive(true);
    engine().log("AnimateResult:" + std::string(stringResult));

    const bool won = stringResult != bonus_id::kNone;
    // The default of -1 means that the picture follows from the bonus.
    if (prizeSpriteIndex == -1) prizeSpriteIndex = won ? bonusPictureIndex(stringResult) : kNoPrize;
    prizeImage->sprite = prizeSprites[prizeSpriteIndex];
    if (won) {
        glowPart->setActive(false);
        blowPart->setActive(true);
        endPart->setActive(true);
        punch(prizeImage->transform(), 0.38f, 0.5f);
        later(0.25f, [] { game().PlaySound(sound_id::kSpinWin); });
    } else {
        punch(prizeImage->transform(), 0.28f, 0.25f);
        game().PlaySound(sound_id::kSpinResult);
    }

    markHeldReels();
    showPayment(false);
    enableButtons(true);
    describePrize(stringResult);
    // Draws the eye to another spin while one is free or nothing was won, and otherwise to play.
    if (freeSpins_ > 0 || !won)
        punch(spinButton->transform(), 0.16f, 0.45f).delay(0.4f);
    else
        punch(playButton->transform(), 0.1f, 0.45f).delay(0.4f);
}

void SlotMachine::markHeldReels() {
    bool any = false;
    for (int k = 0; k < kReelCount; ++k) {
        // Holding needs a free spin in hand, so with none left the locks disappear even from
        // matched reels.
        const bool held = holds(*slotMachines[k]);
        slotMachines_locks[k]->setActive(held);
        any |= held;
    }
    if (any) later(0.5f, [this] { AddLuckPaticles(spinButton->transform().position(), luckBtn_pt); });
}

void SlotMachine::showPayment(bool spinning) {
    const Payment payment = nextPayment(freeSpins_, spinsNum_);
    spinButton_free->setActive(payment == Payment::Free);
    spinButton_cost->setActive(payment == Payment::Gold);
    spinButton_ad->setActive(payment == Payment::Advert && !spinning);
    spinButton_ad_grey->setActive(payment == Payment::Advert && spinning);

    // At level number 85 with three paid spins the price is the base plus 40, and from five on it
    // stays at the base plus 80. With no paid spin the sum is 20 below the base, but the gold
    // button is hidden then.
    spinCost_ = spinPrice(progress().GetItemInfoById(price_id::kSpinCost)->cost, spinsNum_, levelOrder_);
    spinButton_cost->find<Label>(Search::All)->setText(std::to_string(spinCost_));
}

void SlotMachine::enableButtons(bool enabled) {
    for (const Handle<Button>& button : {playButton, spinButton, backButton, helpButton})
        button->setInteractable(enabled);
}

void SlotMachine::hidePrizeEffects() {
    for (const Handle<Object>& effect : {glowPart, blowPart, endPart}) effect->setActive(false);
}

void SlotMachine::AddLuckPaticles(Vec2 pos, Template part) {
    if (object().activeInHierarchy()) object().instantiate(part, pos);
}

void SlotMachine::later(float delay, std::function<void()> action) {
    // The machine is set as the target so that the kill in Init finds the call.
    tween::delayedCall(*this, delay, std::move(action)).target(*this);
}

bool SlotMachine::holds(const Spin& reel) const {
    // A turning reel has an empty result, which equals neither symbol, so it does not count as
    // held.
    return freeSpins_ > 0 && (reel.result == Symbol::Win || reel.result == Symbol::Luck);
}

LevelStat& SlotMachine::entry() const {
    return progress().levelsArraySave[levelNo_];
}

}  // namespace qx
