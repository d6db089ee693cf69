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

/// The pairs of a slot with a block that can be lifted and an open line with room for it.
std::vector<std::pair<int, int>> landings(const Level& level) {
    std::vector<std::pair<int, int>> moves;
    const Field& field = level.field();
    for (int slot = BlockQueue::kBoosterSlot; slot <= BlockQueue::kLastSlot; ++slot)
        if (const Block* block = level.queue().blockIn(slot); block && block->touchable)
            for (int column = 0; column < field.fieldNoLenX(); ++column)
                if (field.line(column).opened && acceptsBlock(field, column)) moves.emplace_back(slot, column);
    return moves;
}

bool tapFirstOf(Driver& driver, std::span<const std::string_view> names) {
    const auto found = std::find_if(names.begin(), names.end(), [&](auto name) { return driver.canTap(name); });
    if (found != names.end()) driver.tap(*found);
    return found != names.end();
}

/// Repeats an attempt until it says that it has got there. The patience starts again whenever `movesOn` says that the
/// game has moved on by itself, but never outlasts the longest level.
void insist(Driver& driver, std::string_view aim, const std::function<bool()>& attempt, double seconds = kPatience,
            const std::function<bool()>& movesOn = {}) {
    const double start = driver.engine().time().unscaled;
    double end = start + seconds;
    while (!attempt()) {
        const double now = driver.engine().time().unscaled;
        if (movesOn && movesOn()) end = std::min(now + seconds, start + kLongestLevel);
        if (driver.hasQuit || now > end) {
            std::string text = "no way " + std::string(aim) + " from " + Ui::inst->stat + "/" + Ui::inst->tmpStat;
            for (const std::string& name : driver.buttons()) text += " " + name;
            throw Fault(text);
        }
        driver.wait(kBetweenTouches);
    }
}

/// Who stands where on the field.
std::vector<std::pair<CellStat, int>> occupants(const Level& level) {
    std::vector<std::pair<CellStat, int>> cells;
    for (const gameFieldItem& cell : level.field().gameField()) cells.emplace_back(cell.stat, cell.statID);
    return cells;
}

/// Until the level has taken a block and its clock has run, or it is over.
void playOn(Driver& driver, Random& random) {
    const Handle<Level> level = currentLevel();
    if (!level) return;
    const float tik = level->clock.tik;
    bool dropped = false;
    const auto attempt = [&] {
        if (!level || level->gameEnded || (dropped && level->clock.tik > tik)) return true;
        if (!tapBackToPlay(driver)) dropped |= dropWhereItLands(driver, random);
        return false;
    };
    // A full field takes no block, and a player can only wait for the level to go on by itself: a boss may take
    // minutes to eat its way down such a field to the end of its path. A field that stands still stays a dead end.
    std::vector<std::pair<CellStat, int>> seen = occupants(*level);
    const auto movesOn = [&] {
        if (!level || !landings(*level).empty()) return false;
        std::vector<std::pair<CellStat, int>> now = occupants(*level);
        const bool changed = now != seen;
        seen = std::move(now);
        return changed;
    };
    insist(driver, "to play " + level->plan().levelSetupId, attempt, kPatience, movesOn);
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
    const std::vector<std::pair<int, int>> moves = landings(*level);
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
