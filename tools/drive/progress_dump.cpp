/*
 * Copies a Progress field by field into JSON, with keys in the order written here because
 * ordered_json keeps insertion order. The full dump nests the level table, which can also be had
 * alone, so both show its entries in the same form. The progress is only read.
 */
#include "drive/progress_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/progress/progress.hpp"

namespace qx {

using Json = nlohmann::ordered_json;

Json dumpProgress(const Progress& progress) {
    // A default Json is null, so without this an empty inventory would come out as null and not as
    // [].
    Json items = Json::array();
    for (const InAppItems& item : progress.itemsSave)
        items.push_back({{"id", item.id}, {"num", item.num}, {"tutorialShowedTimes", item.tutorialShowedTimes}});
    // Each element is a pair led by a string, which makes the library build an object and not
    // nested arrays.
    return {
        {"life", progress.life},
        {"savedLife", progress.savedLife},
        {"lifeTimer", progress.lifeTimer},
        {"gold", progress.gold},
        {"exp", progress.exp},
        {"expPicture", progress.expPicture},
        {"addReward", progress.addReward},
        {"showNewLevel", progress.showNewLevel},
        {"soundOptions", progress.soundOptions},
        {"savedReward", progress.savedReward},
        {"itemsSave", items},
        {"levelsArraySave", dumpLevelTable(progress)},
    };
}

Json dumpLevelTable(const Progress& progress) {
    Json table = Json::array();
    for (const LevelStat& entry : progress.levelsArraySave) {
        table.push_back({
            {"id", entry.id},
            {"levelSetupId", entry.levelSetupId},
            {"completed", entry.completed},
            {"stars", entry.stars},
            {"locked", entry.locked},
            {"openAfter", entry.openAfter},
            {"type", entry.type},
            {"bonus", entry.bonus},
            {"freeSpins", entry.freeSpins},
            {"spinsNumber", entry.spinsNumber},
            {"slotPositions", entry.slotPositions},
        });
    }
    return table;
}

}  // namespace qx
