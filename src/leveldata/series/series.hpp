#pragma once

namespace qx::series {

class LevelList;

// Each appends its levels to the list. They are declared in the catalogue's order.
void addTestAlley(LevelList& list);
void addTutorials(LevelList& list);
void addFirst1To25(LevelList& list);
void addFirst26To50(LevelList& list);
void addStandard1To25(LevelList& list);
void addStandard26To50(LevelList& list);
void addStandard51To69(LevelList& list);
void addStandard70To87(LevelList& list);
void addBowling(LevelList& list);
void addBowlingRepeats(LevelList& list);
void addBosses(LevelList& list);
void addBossRepeats(LevelList& list);
void addTestField(LevelList& list);

}  // namespace qx::series
