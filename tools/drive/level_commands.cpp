#include "drive/level_commands.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/game_manager.hpp"
#include "drive/arguments.hpp"
#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_hand.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/field.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {

using Json = nlohmann::ordered_json;

Level& startLevel(Driver& driver, int index, std::string_view bonus) {
    LevelManager& progress = *GameManager::inst->levelManager;
    if (index < 0 || index >= static_cast<int>(progress.levelsArraySave.size())) throw DriveError("no such level");
    if (bonus != bonus_id::kNone && bonusPictureIndex(bonus) == 0) throw DriveError("no such bonus");
    // The save is loaded in the first frame.
    if (!progress.started()) driver.step();
    // First, since a level that has just been won reports to the entry that is current.
    progress.RemoveCurrentLevel();

    GameManager::inst->pickLevel(index);
    progress.levelsArraySave[static_cast<std::size_t>(index)].bonus = bonus;
    progress.life = std::max(progress.life, 1);
    // No button leads from the cover straight into a level, and the pause button stays hidden for one that does.
    if (Ui::inst->stat == screen_id::kMainMenu) Ui::inst->ChangeStat(screen_id::kBlank);
    Ui::inst->ChangeStat(screen_id::kLevel);
    driver.step();
    return runningLevel();
}

namespace level_command {

void level(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int index = arguments.integer();
    startLevel(driver, index, arguments.wordOr(bonus_id::kNone));
}

void drop(Driver& driver, Arguments& arguments, Json& answer) {
    const int slot = arguments.integer();
    answer["used"] = dropBlock(driver, slot, arguments.integer());
}

void place(Driver& /*driver*/, Arguments& arguments, Json& answer) {
    const int column = arguments.integer();
    const int row = arguments.integer();
    const std::string request = arguments.word();
    const Level& level = runningLevel();
    if (!level.field().contains(row == FieldBlocks::kSlideIn ? 0 : row, column))
        throw DriveError("the field has no such cell");
    answer["placed"] = level.blocks().addNewBlock(column, row, request, FieldBlocks::kNewOrder, true);
}

void bot(Driver& driver, Arguments& arguments, Json& answer) {
    const double seconds = arguments.seconds();
    const std::string player = arguments.wordOr("skilled");
    if (player != "skilled" && player != "random") throw DriveError("expected skilled or random");
    const std::uint64_t seed = driver.options.seed + driver.engine().time().frame;
    answer["drops"] = runBot(driver, player == "skilled" ? skilledStrategy() : randomStrategy(seed), seconds);
}

}  // namespace level_command
}  // namespace qx
