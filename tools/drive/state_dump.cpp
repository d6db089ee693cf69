/*
 * Gathers the running game into JSON by reading the engine, the UI, the progress and the current
 * level, and leaves the larger parts to the other dump functions. The state is meant for repeated
 * calls and drains the driver's lists as it goes, while the catalogue changes nothing in the
 * driver's lists. Both reach through the game's global objects, so these must exist before either
 * is called.
 */
#include "drive/state_dump.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "audio/sound_manager.hpp"
#include "core/root_access.hpp"
#include "drive/catalogue_dump.hpp"
#include "drive/driver.hpp"
#include "drive/level_dump.hpp"
#include "drive/progress_dump.hpp"
#include "platform/scene/scene.hpp"
#include "play/level.hpp"
#include "screens/ui.hpp"

namespace qx {

using Json = nlohmann::ordered_json;

namespace {

/// A sound's length and peak are those of its longest and loudest variant.
Json dumpSounds(const Mixer& mixer) {
    Json all = Json::array();
    for (const AudioClips& sound : game().soundManager->allSounds) {
        // A sound without clips keeps these initial measures.
        ClipMeasures most;
        for (const AudioClip clip : sound.audioClips) {
            const ClipMeasures measures = mixer.measure(clip);
            // The two maxima are independent: clips of 2 s at peak 0.3 and 1 s at peak 0.9 give 2
            // s and 0.9, which no single clip has.
            most = {std::max(most.seconds, measures.seconds), std::max(most.peak, measures.peak)};
        }
        all.push_back(
            {{"name", sound.name}, {"isMusic", sound.isMusic}, {"seconds", most.seconds}, {"peak", most.peak}});
    }
    return all;
}

}  // namespace

Json takeState(Driver& driver) {
    Engine& engine = driver.engine();
    // Starts as null and becomes an object with the first key; the keys keep the order of these
    // assignments.
    Json state;
    state["stat"] = Ui::inst->stat;
    state["tmpStat"] = Ui::inst->tmpStat;
    state["timeScale"] = engine.time().scale;
    state["currentLevelNo"] = game().currentLevelNo;
    state["buttons"] = driver.buttons();
    state["texts"] = driver.texts();
    // The exchange leaves an empty list behind, so a sound is reported once. The log lines below
    // work the same way.
    state["sounds"] = std::exchange(driver.sounds, {});
    state["log"] = std::exchange(driver.logLines, {});
    state["objects"] = engine.scene().objectCount();
    state["progress"] = dumpProgress(progress());
    const Level* level = currentLevel();
    // The key is present even when no level is running; its value is then null.
    state["level"] = level ? dumpLevel(*level) : Json();
    return state;
}

Json dumpCatalogue(Driver& driver) {
    const LevelManager& levels = progress();
    return {{"levelsList", dumpLevelsList(levels.levelsSetup)},
            {"levelsArraySave", dumpLevelTable(levels)},
            {"allSounds", dumpSounds(driver.engine().mixer())}};
}

}  // namespace qx
