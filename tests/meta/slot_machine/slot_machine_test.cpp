/*
 * Checks the slot machine from its price rule to its saved results. A spin is free, paid by advert
 * or paid with gold, depending on the level's freeSpins and spinsNumber. Its outcome is drawn and
 * saved as it starts, and the reels then turn to the saved slotPositions, so many tests compare
 * the LevelStat with the reels or with the save. Tests based on Slots call prepare() to unlock a
 * level, then open() and finishSpin(). The last parts cover a process killed in mid-spin and the
 * odds over a thousand spins.
 */
#include "meta/slot_machine/slot_machine.hpp"

#include <cstdio>
#include <sstream>

#include <gmock/gmock.h>

#include "core/save/save_system_data.hpp"
#include "platform/storage/disk_storage.hpp"
#include "platform/ui/image.hpp"
#include "scene/balance.hpp"
#include "screens/screens_fixture.hpp"
#include "support/killed.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

// The price starts at 40 and grows by 20 with each paid spin until the level's cap. At level 40
// the fourth costs 100, and the fifth would cost 120 but stays at 100.
TEST(SpinRules, ThePriceRisesWithEachPaidSpinToACapThatRisesWithTheLevel) {
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {40, 60, 80, 80, 80, 80, 80, 80}},
        {40, {40, 60, 80, 100, 100, 100, 100, 100}},
        {100, {40, 60, 80, 100, 120, 120, 120, 120}},
        {160, {40, 60, 80, 100, 120, 140, 160, 160}},
    };
    for (const auto& [level, prices] : cases)
        for (int paid = 1; paid <= 8; ++paid)
            EXPECT_EQ(spinPrice(40, paid, level), prices[paid - 1]) << level << " " << paid;
}

class Slots : public testing::Test, public GameOnCover {
protected:
    static SlotMachine& machine() { return *ui().spinWindowSlotMachine->get<SlotMachine>(); }
    // Position of the first such symbol on the reel's strip. The symbol must occur there, or the
    // cast turns npos into -1.
    static int first(int reel, char symbol) { return static_cast<int>(balance::kReelStrips[reel].find(symbol)); }

    // Marks the daily reward as taken now, so that it does not come up over the map. The returned
    // reference points into the live progress, so tests can change the level through it.
    LevelStat& prepare(int index) {
        progress().savedRewardTime = options.now;
        LevelStat& level = progress().levelsArraySave[index];
        level.locked = false;
        return level;
    }
    void open(int index) {
        if (ui().stat == "mainMenu") openMap();
        press("TaskOnClick:" + std::to_string(index));
    }
    // Has to be called while the reels turn. A failed assertion leaves only this helper, and the
    // calling test carries on.
    void finishSpin() {
        ASSERT_TRUE(machine().turning());
        ASSERT_TRUE(waitUntil([this] { return canTap("ClickSpinContinue"); }));
    }
    // Joins the names of all buttons that are active, so two shown together give a text such as
    // "freegold" and fail the comparison.
    static std::string face() {
        const SlotMachine& slots = machine();
        return std::string(slots.spinButton_free->activeSelf() ? "free" : "") +
               (slots.spinButton_cost->activeSelf() ? "gold" : "") +
               (slots.spinButton_ad->activeSelf() ? "advert" : "") +
               (slots.spinButton_ad_grey->activeSelf() ? "grey" : "");
    }
    /// The progress as the file holds it.
    Progress saved() const {
        // Restored into a separate object, so looking at the save leaves the running game as it
        // is.
        Progress held;
        const auto data = SaveSystemData::fromBytes(storage().read(SaveSystem::savePath).value_or(""));
        EXPECT_TRUE(data && data->RestoreSave(held, progress().levelsSetup));
        return held;
    }
    static std::vector<bool> turningReels() {
        std::vector<bool> turning;
        for (const Handle<Spin>& reel : machine().slotMachines) turning.push_back(reel->spinning);
        return turning;
    }
};

TEST_F(Slots, TheTutorialSpinWinsTheRainbowBonusWhichIsSavedAndShowsInTheLevel) {
    prepare(4);
    open(4);
    EXPECT_TRUE(machine().tutorialSpin->activeSelf());
    EXPECT_EQ(face(), "free");
    press("DoSpin");
    // Grey while the reels turn. The free spin is then used up, and the first paid one is offered
    // for an advert.
    EXPECT_EQ(face(), "grey");
    finishSpin();
    EXPECT_EQ(face(), "advert");
    EXPECT_TRUE(machine().tutorialPlay->activeSelf());
    EXPECT_THAT(sounds, testing::IsSupersetOf({"spinBtn", "spin", "spinMatch"}));

    // Started anew without pressing on, so the result can only come from the save made for the
    // spin.
    relaunch();
    awaitCover();
    // Only the first reel matches. One match gives a bonus of the t3_ kind, as the level shows
    // afterwards.
    EXPECT_THAT(progress().levelsArraySave[4].slotPositions, ElementsAre(first(0, balance::kWinSymbol), 0, 0));
    open(4);
    EXPECT_FALSE(machine().tutorialSpin->activeSelf());
    press("ClickSpinContinue");
    EXPECT_EQ(currentLevel()->bonus, "t3_supercolor");
    EXPECT_TRUE(waitUntil([this] { return shows(game().GetText("t3_supercolor")); }));
}

TEST_F(Slots, TheFirstPaidSpinCostsAnAdvertAndLaterOnesGold) {
    LevelStat& level = prepare(kPlainLevel);
    level.freeSpins = 0;
    open(kPlainLevel);
    press("DoSpin");
    // An advert closed early pays for nothing, so the reels stay still until one is watched to its
    // end.
    press("CloseAdvert");
    EXPECT_FALSE(machine().turning());
    press("DoSpin");
    watchAdvert();
    finishSpin();
    EXPECT_EQ(level.spinsNumber, 1);

    // The spin may have won free spins by chance, and those would be offered before the gold
    // price.
    level.freeSpins = 0;
    // One less than the first gold price of 40, so the tap leads to the offer for more gold. With
    // exactly 40 the spin goes ahead and leaves 0.
    progress().gold = 39;
    press("ChangeStatBack");
    open(kPlainLevel);
    EXPECT_EQ(face(), "gold");
    press("DoSpin");
    EXPECT_EQ(ui().tmpStat, "noMoney");
    press("ChangeStatBack");

    progress().gold = 40;
    press("DoSpin");
    finishSpin();
    EXPECT_EQ(progress().gold, 0);
    EXPECT_EQ(level.spinsNumber, 2);
}

TEST_F(Slots, AFreeSpinHoldsItsMatchesAndAPaidOneDoesNot) {
    const int win = first(0, balance::kWinSymbol);
    const int luck = first(2, balance::kLuckSymbol);
    // In the first row reels 0 and 2 already match and are held, so only the middle one turns. A
    // paid spin turns all three, and so does a free one after a full match. Positions outside the
    // strip, such as 9999 and -5, count as no match and turn.
    const struct {
        int freeSpins;
        std::vector<int> positions;
        std::vector<bool> turning;
    } cases[] = {
        {1, {win, 0, luck}, {false, true, false}},
        {0, {win, 0, luck}, {true, true, true}},
        {1, {win, first(1, balance::kWinSymbol), luck}, {true, true, true}},
        {1, {win, 9999, -5}, {false, true, true}},
    };
    progress().gold = 1000;
    for (const auto& each : cases) {
        LevelStat& level = prepare(kPlainLevel);
        level.bonus = "t2_color";
        // One paid spin is on record, so the row without a free spin is paid with gold rather than
        // an advert.
        level.spinsNumber = 1;
        level.freeSpins = each.freeSpins;
        level.slotPositions = each.positions;
        open(kPlainLevel);
        tap("DoSpin");
        EXPECT_EQ(turningReels(), each.turning);
        finishSpin();

        int matches = 0;
        int newClovers = 0;
        for (int k = 0; k < kReelCount; ++k) {
            const char symbol = balance::kReelStrips[k].at(level.slotPositions[k]);
            // A dot on the strip is a blank; both other symbols count as a match.
            matches += symbol != '.';
            // Only clovers on reels that turned count, so a held one does not grant its free spin
            // again.
            newClovers += symbol == balance::kLuckSymbol && each.turning[k];
        }
        // More matches give a lower tier number: none is no_, one t3_, two t2_ and three t1_. A
        // full match also leaves no free spins.
        EXPECT_THAT(level.bonus, testing::StartsWith(std::array{"no_", "t3_", "t2_", "t1_"}[matches]));
        EXPECT_EQ(level.freeSpins, matches == 3 ? 0 : newClovers);
        press("ChangeStatBack");
    }
}

TEST_F(Slots, NothingClosesTheMachineWhileItsReelsTurn) {
    const LevelStat& level = prepare(kPlainLevel);
    open(kPlainLevel);
    press("DoSpin");
    // Each also holds for an empty list, so this says that no button other than DoTestSpins can be
    // pressed.
    EXPECT_THAT(buttons(), testing::Each(testing::Eq("DoTestSpins")));
    // Both ways out are called directly, without a button. finishSpin then asserts that the reels
    // are still turning.
    ui().ChangeStatBack();
    ui().BackToSpin();
    finishSpin();
    EXPECT_EQ(level.slotPositions.size(), 3u);
}

TEST_F(Slots, AReelAlwaysRestsOnTheSymbolThatItReports) {
    prepare(kPlainLevel);
    open(kPlainLevel);
    for (int spin = 0; spin < 100; ++spin) {
        // Starts the reels without the payment step, so a hundred spins need neither gold nor
        // adverts.
        machine().DoSpinAfterCheck();
        finishSpin();
        for (const Handle<Spin>& reel : machine().slotMachines) {
            // The last image is never the resting one, so another symbol always follows it on the
            // strip.
            ASSERT_LT(reel->spinPosition, std::ssize(reel->images) - 1);
            // The strip moves down by one step for each position and may rest up to 4 units below
            // the exact place.
            EXPECT_NEAR(reel->whatToSpin->transform.localPosition.y, -Spin::kSymbolStep * reel->spinPosition - 2, 2);
            const Sprite shown = reel->images[reel->spinPosition]->sprite;
            // The result serves as an index, in the order lose, win, luck.
            EXPECT_EQ(shown,
                      (std::array{reel->loseImage, reel->winImage, reel->luckImage}[static_cast<int>(*reel->result)]));
        }
    }
}

TEST_F(Slots, ASpinIsSavedWithItsPaymentAsItStartsAndEndsAsSaved) {
    LevelStat& level = prepare(kPlainLevel);
    level.freeSpins = 0;
    level.spinsNumber = 1;
    progress().gold = 10'000;
    open(kPlainLevel);
    for (int spin = 0; spin < 40; ++spin) {
        // Topped up only before a paid spin, since forty rising prices would otherwise drain it.
        if (level.freeSpins == 0) progress().gold = 10'000;
        tap("DoSpin");
        ASSERT_TRUE(machine().turning());
        // Read back while the reels still turn. The level at the end must equal this copy, so
        // nothing about the outcome may be decided or changed after the tap.
        const Progress atTheTap = saved();
        EXPECT_EQ(atTheTap.gold, progress().gold);
        finishSpin();
        EXPECT_EQ(level, atTheTap.levelsArraySave[kPlainLevel]);
        for (int k = 0; k < kReelCount; ++k) EXPECT_EQ(machine().slotMachines[k]->spinPosition, level.slotPositions[k]);
    }
}

TEST(SlotsKilled, AKillWhileTheReelsTurnFindsTheSpinThatWasPaidFor) {
    const ScratchFolder folder;
    // Each call opens a new storage on the same folder, so the second run finds what the first one
    // wrote.
    const auto onDisk = [&] { return HeadlessOptions{.storage = std::make_shared<DiskStorage>(folder.path())}; };
    const std::optional<std::string> reported = killedAt([&](const auto& killNow) {
        GameOnCover app(onDisk());
        progress().savedRewardTime = app.options.now;
        LevelStat& level = progress().levelsArraySave[kPlainLevel];
        level.locked = false;
        level.freeSpins = 0;
        // With two spins on record the next costs 60, which takes the gold from 100 to 40.
        level.spinsNumber = 2;
        progress().gold = 100;
        app.openMap();
        app.press("TaskOnClick:" + std::to_string(kPlainLevel));
        app.tap("DoSpin");
        app.wait(0.3);
        // The kill counts only if it falls in the middle of a spin, so nothing is reported once
        // the reels have stopped.
        if (!Ui::inst->spinWindowSlotMachine->get<SlotMachine>()->turning()) return;
        std::ostringstream line;
        // The order here must match the reading below. The bonus is read up to the next space, so
        // it has to be a single word, and the positions come last because they are read until the
        // line ends.
        line << progress().gold << ' ' << level.spinsNumber << ' ' << level.freeSpins << ' ' << level.bonus;
        for (const int position : level.slotPositions) line << ' ' << position;
        killNow(line.str());
    });
    ASSERT_TRUE(reported);
    LevelStat atKill;
    int gold = 0;
    std::istringstream line(*reported);
    line >> gold >> atKill.spinsNumber >> atKill.freeSpins >> atKill.bonus;
    for (int position = 0; line >> position;) atKill.slotPositions.push_back(position);
    EXPECT_EQ(gold, 40);
    EXPECT_EQ(atKill.spinsNumber, 3);
    EXPECT_EQ(atKill.slotPositions.size(), 3u);

    GameOnCover relaunched(onDisk());
    const LevelStat& found = progress().levelsArraySave[kPlainLevel];
    EXPECT_EQ(progress().gold, 40);
    // The new run must hold the very outcome that was in memory at the kill, not merely some valid
    // spin.
    EXPECT_EQ(std::tie(found.spinsNumber, found.freeSpins, found.bonus, found.slotPositions),
              std::tie(atKill.spinsNumber, atKill.freeSpins, atKill.bonus, atKill.slotPositions));
}

TEST_F(Slots, AThousandSpinsLoseAboutThreeInTenAndRarelyMatchAllThree) {
    // A copy rather than a reference, so it can show at the end that the test spins left the level
    // as it was.
    const LevelStat before = prepare(kPlainLevel);
    open(kPlainLevel);
    machine().DoTestSpins();
    ASSERT_TRUE(waitUntil([] { return !machine().turning(); }, 20'000));

    const auto line =
        std::find_if(logLines.begin(), logLines.end(), [](auto& text) { return text.starts_with("+++"); });
    ASSERT_NE(line, logLines.end());
    RecordProperty("counts", *line);
    int one = 0, two = 0, three = 0;
    ASSERT_EQ(std::sscanf(line->c_str(), "+++=== Spins=1000; Wins1=%d; Wins2=%d; Wins3=%d", &one, &two, &three), 3);
    // Spins without a match are what remains of the thousand after the three win counts. The
    // margins allow for chance: 250 to 350 losses and 25 to 65 full matches.
    EXPECT_NEAR(1000 - one - two - three, 300, 50);
    EXPECT_NEAR(three, 45, 20);
    EXPECT_EQ(progress().levelsArraySave[kPlainLevel], before);
    EXPECT_TRUE(canTap("ClickSpinContinue"));
}

}  // namespace
}  // namespace qx
