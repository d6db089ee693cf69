#include "monkey/way_out.hpp"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "drive/level_hand.hpp"
#include "monkey/watchdog.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/landing.hpp"
#include "play/level_parts.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr double kPatience = 90;
constexpr double kLongestLevel = 1800;
constexpr float kShareOfLevelsPlayedOut = 0.3f;
constexpr double kBetweenTouches = 0.3;
constexpr std::string_view kLevelButton = "TaskOnClick:";

// The buttons that a player would try, the likeliest first.
constexpr std::string_view kBackToPlay[]{"CloseAdvert", "OnCloseClick", "HideTutorialIngame", "ChangeStatBack"};
constexpr std::string_view kBackToMap[]{"CloseAdvert",
                                        "OnYesClick",
                                        "ShowAbout:false",
                                        "ShowSpinHelp:false",
                                        "ShowDayReward:false",
                                        "ChangeStatLevelSelectAndShowAds",
                                        "ChangeStat:levelSelect",
                                        "ClickStart",
                                        "OnBackClick",
                                        "OnCloseClick",
                                        "HideTutorialIngame",
                                        "ChangeStatBack",
                                        "ShowAdditionalMap:1",
                                        "pause:true"};

bool tapFirstOf(Driver& driver, std::span<const std::string_view> names) {
    const auto found = std::find_if(names.begin(), names.end(), [&](auto name) { return driver.canTap(name); });
    if (found != names.end()) driver.tap(*found);
    return found != names.end();
}

/// Repeats an attempt until it says that it has got there.
void insist(Driver& driver, std::string_view aim, const std::function<bool()>& attempt, double seconds = kPatience) {
    const double end = driver.engine().time().unscaled + seconds;
    while (!attempt()) {
        if (driver.hasQuit || driver.engine().time().unscaled > end) {
            std::string text = "no way " + std::string(aim) + " from " + Ui::inst->stat + "/" + Ui::inst->tmpStat;
            for (const std::string& name : driver.buttons()) text += " " + name;
            throw Fault(text);
        }
        driver.wait(kBetweenTouches);
    }
}

/// Until the level has taken a block and its clock has run, or it is over.
void playOn(Driver& driver, Random& random) {
    const Handle<Level> level = currentLevel();
    if (!level) return;
    const float tik = level->clock.tik;
    bool dropped = false;
    insist(driver, "to play " + level->plan().levelSetupId, [&] {
        if (!level || level->gameEnded || (dropped && level->clock.tik > tik)) return true;
        if (!tapBackToPlay(driver)) dropped |= dropWhereItLands(driver, random);
        return false;
    });
}

/// Until the level has been won or lost.
void playOut(Driver& driver, Random& random) {
    const Handle<Level> level = currentLevel();
    if (!level) return;
    const auto play = [&] {
        if (!level || level->gameEnded) return true;
        if (!(level->gamePaused && tapBackToPlay(driver))) dropWhereItLands(driver, random);
        return false;
    };
    insist(driver, "to the end of " + level->plan().levelSetupId, play, kLongestLevel);
}

/// Goes to the map, and taps a level there.
void chooseLevel(Driver& driver, Random& random) {
    insist(driver, "to a level on the map", [&] {
        // The cover's back button quits the game, so there it is better to wait for the play button.
        if (Ui::inst->stat == screen_id::kMainMenu && driver.canTap("ChangeStatBack") && !driver.canTap("ClickStart"))
            return false;
        if (Ui::inst->stat == screen_id::kLevelSelect) {
            std::vector<std::string> levels = driver.buttons();
            std::erase_if(levels, [](const std::string& name) { return !name.starts_with(kLevelButton); });
            if (!levels.empty()) {
                // Out of lives, it waits for one away from the game, and looks again at what the return brought up.
                if (progress().life < 1) {
                    driver.away(progress().maxLifeTimer);
                    return false;
                }
                driver.tap(random.pick(levels));
                return Ui::inst->stat != screen_id::kLevelSelect;
            }
        }
        tapFirstOf(driver, kBackToMap);
        return false;
    });
}

}  // namespace

bool dropAnyBlock(Driver& driver, Random& random) {
    const Level* level = currentLevel();
    if (!level) return false;
    const int slot = random.integer(BlockQueue::kBoosterSlot, BlockQueue::kLastSlot);
    const Block* block = level->queue().blockIn(slot);
    return block && block->touchable && dropBlock(driver, slot, random.integer(0, level->field().fieldNoLenX() - 1));
}

bool dropWhereItLands(Driver& driver, Random& random) {
    const Level* level = currentLevel();
    if (!level) return false;
    // A blind drop on a teaching level, where one slot and one line of twenty pairs count, can outlast any patience.
    std::vector<std::pair<int, int>> moves;
    const Field& field = level->field();
    for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot)
        if (const Block* block = level->queue().blockIn(slot); block && block->touchable)
            for (int column = 0; column < field.fieldNoLenX(); ++column)
                if (field.line(column).opened && acceptsBlock(field, column)) moves.emplace_back(slot, column);
    if (moves.empty()) return dropAnyBlock(driver, random);
    const auto [slot, column] = random.pick(moves);
    return dropBlock(driver, slot, column);
}

bool tapBackToPlay(Driver& driver) {
    return tapFirstOf(driver, kBackToPlay);
}

void proveWayOut(Driver& driver, Random& random) {
    playOn(driver, random);
    if (random.value() < kShareOfLevelsPlayedOut) playOut(driver, random);
    chooseLevel(driver, random);
    insist(driver, "into the level", [&] {
        if (driver.canTap("ClickSpinContinue"))
            driver.tap("ClickSpinContinue");
        else if (driver.canTap("ShowDayReward:false"))
            driver.tap("ShowDayReward:false");
        return Ui::inst->stat == screen_id::kLevel;
    });
    playOn(driver, random);
}

}  // namespace qx
