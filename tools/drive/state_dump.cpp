#include "drive/state_dump.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/game_manager.hpp"
#include "drive/catalogue_dump.hpp"
#include "drive/driver.hpp"
#include "drive/level_dump.hpp"
#include "drive/progress_dump.hpp"
#include "platform/scene/scene.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {

using Json = nlohmann::ordered_json;

Json takeState(Driver& driver) {
    Engine& engine = driver.engine();
    Json state;
    state["stat"] = Ui::inst->stat;
    state["tmpStat"] = Ui::inst->tmpStat;
    state["timeScale"] = engine.time().scale;
    state["currentLevelNo"] = GameManager::inst->currentLevelNo;
    state["buttons"] = driver.buttons();
    state["texts"] = driver.texts();
    state["sounds"] = std::exchange(driver.sounds, {});
    state["log"] = std::exchange(driver.logLines, {});
    state["objects"] = engine.scene().objectCount();
    state["progress"] = dumpProgress(*GameManager::inst->levelManager);
    const Level* level = GameManager::inst->ReturnCurrentLevel();
    state["level"] = level ? dumpLevel(*level) : Json();
    return state;
}

Json dumpCatalogue(Driver& /*driver*/) {
    const LevelManager& levels = *GameManager::inst->levelManager;
    return {{"levelsList", dumpLevelsList(levels.levelsSetup)}, {"levelsArraySave", dumpLevelTable(levels)}};
}

}  // namespace qx
