/*
 * Stages costly scenes and keeps a finger busy in them, for the benchmarks to time. Each scene
 * pairs a function that brings a fresh game into place with one that is called before each step
 * and queues touches. The touches follow from the engine's frame number alone, so no state is kept
 * between calls and a scene runs alike each time it is staged. The level scenes and the map both
 * start from stageLateCover.
 */
#include "bench/busy_scenes.hpp"

#include <algorithm>

#include "core/root_access.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "drive/level_hand.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/field.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

// A stroke touches the glass in steps 0 to 15 and rests in steps 16 to 44.
constexpr int kStepsPerStroke = 45;
constexpr int kStepsOnGlass = 15;

int strokeNumber(Driver& driver) {
    return static_cast<int>(driver.engine().time().frame / kStepsPerStroke);
}

/// Queues this step's part of a drag that is made over and over.
void stroke(Driver& driver, Vec2 from, Vec2 to) {
    const int step = static_cast<int>(driver.engine().time().frame % kStepsPerStroke);
    if (step > kStepsOnGlass) return;
    // The last step must send Ended, or the next stroke would begin with the finger still down.
    // Step 6 is a move to 0.4 of the way.
    const TouchPhase phase = step == 0              ? TouchPhase::Began
                             : step < kStepsOnGlass ? TouchPhase::Moved
                                                    : TouchPhase::Ended;
    driver.engine().sendTouch({phase, mix(from, to, static_cast<float>(step) / kStepsOnGlass)});
}

void enter(Driver& driver, std::string_view levelSetupId) {
    stageLateCover(driver);
    startLevel(driver, levelIndex(levelSetupId));
    driver.wait(8);
}

/// Leaves the upper third free, for mobs to be shot at. No two neighbours are alike, so nothing merges.
void fillWithTowers(Driver& driver) {
    enter(driver, "g40");
    const Level& level = runningLevel();
    const Field& field = level.field();
    for (int row = field.fieldNoLenY() / 3; row < field.queueRow() - 1; ++row) {
        for (int column = 0; column < field.fieldNoLenX(); ++column) {
            if (field.at(row, column).isBarrier()) continue;
            // The next column shifts the colour by 1 and the next row by 2, so neither neighbour
            // can match: column 1 of row 4 takes colour 1, the cell beside it 2, the one in the
            // next row 3.
            const std::string_view color = color_id::kPlain[(column + 2 * row) % 4];
            level.blocks().addNewBlock(column, row, std::string(block_request::kTowerPrefix).append(color),
                                       FieldBlocks::kNewOrder, false);
        }
    }
}

bool keepDropping(Driver& driver) {
    const Level& level = runningLevel();
    // A pause is taken for a tutorial's, which has to be closed before drops count again.
    if (level.gamePaused) Ui::inst->HideTutorialIngame();
    const int turn = strokeNumber(driver);
    // The slots 2, 3 and 4 take turns, and the remainder keeps the target column within a field of
    // any width.
    stroke(driver, slotPixel(2 + turn % 3), columnPixel(turn * 3 % level.field().fieldNoLenX()));
    return !level.gameEnded;
}

void openMap(Driver& driver) {
    stageLateCover(driver);
    driver.tap("ClickStart");
    driver.wait(4);
}

bool keepScrolling(Driver& driver) {
    const Vec2 low = driver.options.size * Vec2(0.5f, 0.3f);
    const Vec2 high = driver.options.size * Vec2(0.5f, 0.7f);
    // Strokes 0 to 7 drag one way, 8 to 15 back, and so on, so the map does not just rest at one
    // end.
    const bool onwards = strokeNumber(driver) / 8 % 2 == 0;
    stroke(driver, onwards ? high : low, onwards ? low : high);
    return true;
}

constexpr BusyScene kScenes[] = {
    {"g40_full_of_towers", fillWithTowers, keepDropping},
    {"bowling15", [](Driver& driver) { enter(driver, "bowling15"); }, keepDropping},
    {"boss40", [](Driver& driver) { enter(driver, "boss40"); }, keepDropping},
    {"map_scrolling", openMap, keepScrolling},
};

}  // namespace

std::span<const BusyScene> busyScenes() {
    return kScenes;
}

void stageLateCover(Driver& driver) {
    constexpr int kNextLevel = 150;
    driver.wait(2);
    // Entries 0 to 149 become won with full stars; 150 is open but not yet won, and is the one
    // picked.
    for (int i = 0; i <= kNextLevel; ++i) {
        LevelStat& level = progress().levelsArraySave[static_cast<std::size_t>(i)];
        level.locked = false;
        level.completed = i < kNextLevel;
        level.stars = level.completed ? kMostStars : 0;
    }
    progress().savedRewardTime = driver.localTime();
    game().pickLevel(kNextLevel);
}

// An unknown id gives the size of the table, one past the last valid index, so callers must pass
// an id that exists.
int levelIndex(std::string_view levelSetupId) {
    const auto& levels = progress().levelsArraySave;
    const auto match = [levelSetupId](const LevelStat& level) { return level.levelSetupId == levelSetupId; };
    return static_cast<int>(std::find_if(levels.begin(), levels.end(), match) - levels.begin());
}

}  // namespace qx
