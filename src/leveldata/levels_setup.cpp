/*
 * Builds the whole catalogue once, in the constructor, by passing one list through each series in
 * turn, and finds a record by walking that catalogue until an id matches.
 */
#include "leveldata/levels_setup.hpp"

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx {
namespace {

std::vector<LevelSetupObject> buildCatalogue() {
    using namespace series;
    std::vector<LevelSetupObject> records;
    LevelList list(records);
    // The order matters: repeats copy records already in the list, so addBowling and addBosses run
    // before theirs.
    for (const auto addSeries :
         {addTestAlley, addTutorials, addFirst1To25, addFirst26To50, addStandard1To25, addStandard26To50,
          addStandard51To69, addStandard70To87, addBowling, addBowlingRepeats, addBosses, addBossRepeats, addTestField})
        addSeries(list);
    return records;
}

}  // namespace

LevelsSetup::LevelsSetup() : levelsList(buildCatalogue()) {}

const LevelSetupObject* LevelsSetup::GetLevelSetupObjectById(std::string_view levelSetupId) const {
    for (const LevelSetupObject& record : levelsList)
        if (record.levelSetupId == levelSetupId) return &record;
    return nullptr;
}

}  // namespace qx
