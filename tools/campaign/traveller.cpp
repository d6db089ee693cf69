/*
 * Walks through the game by tapping named buttons, reading the current screen and the saved
 * progress to decide what to tap next and to check the outcome. Each journey is an attempt that
 * `insist` repeats until it reports arrival. Entering starts from the map, playing out needs a
 * level already running, and launching, playing and resting all end on the map again.
 */
#include "campaign/traveller.hpp"

#include <algorithm>

#include "core/progress/level_table.hpp"
#include "core/root_access.hpp"
#include "drive/bot.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr double kPatience = 60;
constexpr double kBetweenTouches = 0.5;
constexpr double kLongestLevel = 1200;
/// Until coins have flown, clouds have cleared and the daily reward has shown.
constexpr double kSettleTime = 6;

constexpr std::string_view kTowardsTheMap[]{
    "CloseAdvert", "ShowDayReward:false", "OnCloseClick", "ChangeStatLevelSelectAndShowAds", "ChangeStat:levelSelect",
    "ClickStart"};

/// Repeats an attempt until it says that it has got there.
void insist(Driver& game, const std::string& aim, const std::function<bool()>& attempt) {
    // The attempt comes first, so a place already reached costs no wait. Just the pauses of 0.5
    // seconds count towards the limit: the attempt that fails with 60.5 seconds counted throws,
    // and time spent inside an attempt is left out.
    for (double waited = 0; !attempt(); waited += kBetweenTouches) {
        if (game.hasQuit || waited > kPatience) {
            std::string text = "no way " + aim + " from " + Ui::inst->stat + "/" + Ui::inst->tmpStat;
            for (const std::string& name : game.buttons()) text += " " + name;
            throw Fault(text);
        }
        game.wait(kBetweenTouches);
    }
}

}  // namespace

Traveller::Traveller(std::uint64_t seed, Tally& tally) : game_({.seed = seed}), tally_(tally) {
    launch();
}

std::optional<int> Traveller::nextEntry() {
    const std::vector<LevelStat>& table = progress().levelsArraySave;
    const auto found = std::find_if(table.begin(), table.end(),
                                    [](const LevelStat& entry) { return !entry.locked && !entry.completed; });
    return found == table.end() ? std::nullopt : std::optional(static_cast<int>(found - table.begin()));
}

void Traveller::enter(int index) {
    insist(game_, "into entry " + std::to_string(index), [&] {
        if (Ui::inst->stat == screen_id::kLevel) return true;
        if (progress().life < 1) {
            ++tally_["waits for a life"];
            game_.away(progress().maxLifeTimer);
        } else if (Ui::inst->stat == screen_id::kLevelSelectSpin) {
            // Free spins are used up first. Continue is tapped once none is left or the spin
            // button cannot be tapped.
            const LevelStat& entry = progress().levelsArraySave[static_cast<std::size_t>(index)];
            if (entry.freeSpins > 0 && tapIfThere("DoSpin"))
                ++tally_["free spins"];
            else
                tapIfThere("ClickSpinContinue");
        } else if (!tapIfThere("ShowDayReward:false") && !tapIfThere("OnCloseClick") &&
                   !tapIfThere("TaskOnClick:" + std::to_string(index))) {
            // With no button for the entry in reach, the other map may be showing. This asks for
            // the one that holds the index, and the next attempt tries the entry again.
            tapIfThere(index < kFirstLevelOfSecondMap ? "ShowAdditionalMap:1" : "ShowAdditionalMap:2");
        }
        return Ui::inst->stat == screen_id::kLevel;
    });
}

void Traveller::playOut(bool inEarnest) {
    const Strategy idle = [](const Level&) { return std::nullopt; };
    runBot(game_, inEarnest ? skilledStrategy() : idle, kLongestLevel);
    const Level& level = runningLevel();
    if (!level.gameEnded) throw Fault(level.plan().levelSetupId + " does not end");
    // A negative star count marks a defeat, so a level ended with zero stars is still a win.
    ++tally_[level.starsEarned() < 0 ? "losses" : "wins"];
    game_.wait(kSettleTime);
    backToMap();
}

void Traveller::relaunch() {
    // This has to be a copy taken before the restart, as the checks below compare it with what the
    // new run loaded.
    const Progress before = progress();
    // Or the new run would draw what the first did.
    ++game_.options.seed;
    game_.relaunch();
    launch();
    ++tally_["relaunches"];
    const auto sameResult = [](const LevelStat& a, const LevelStat& b) {
        return a.completed == b.completed && a.locked == b.locked && a.stars == b.stars;
    };
    if (!std::equal(before.levelsArraySave.begin(), before.levelsArraySave.end(), progress().levelsArraySave.begin(),
                    sameResult))
        throw Fault("a relaunch changed the level table");
    if (progress().gold < before.gold) throw Fault("a relaunch lost gold");
}

void Traveller::rest() {
    // Closing the daily reward counts as a failed attempt, so the ladder button gets its tap on a
    // later one.
    insist(game_, "to the ladder",
           [&] { return !tapIfThere("ShowDayReward:false") && tapIfThere("ChangeStat:levelUp"); });
    game_.wait(kSettleTime);
    insist(game_, "off the ladder",
           [&] { return tapIfThere("ChangeStat:levelSelect") || tapIfThere("ChangeStatBack"); });
    backToMap();
    game_.wait(kSettleTime);
}

void Traveller::launch() {
    // The watchdog belongs to the engine's world, so each start of the game has to add it anew.
    game_.engine().world().addChild("watchdog").add<Watchdog>(game_, tally_);
    backToMap();
}

void Traveller::backToMap() {
    insist(game_, "to the map", [&] {
        // One attempt taps at most one button, the earliest in the list that can be tapped.
        // Arrival needs a pass in which none of them can.
        if (std::any_of(std::begin(kTowardsTheMap), std::end(kTowardsTheMap),
                        [&](std::string_view button) { return tapIfThere(button); }))
            return false;
        if (Ui::inst->stat != screen_id::kLevelSelect) return false;
        game_.wait(kSettleTime);
        tapIfThere("ShowDayReward:false");
        return true;
    });
}

bool Traveller::tapIfThere(std::string_view button) {
    if (!game_.canTap(button)) return false;
    game_.tap(button);
    return true;
}

}  // namespace qx
