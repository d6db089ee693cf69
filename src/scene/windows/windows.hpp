#pragma once

#include <vector>

// Each builder fills `root`, an empty object as large as the screen. Ui outlives the windows, so buttons may refer to
// it.

namespace qx {

class Object;
class Ui;
struct Tutorilas;

void buildCoverScenery(Object& root);
void buildCover(Object& root, Ui& ui);
void buildAboutWindow(Object& root, Ui& ui);

/// The life and gold plates.
void buildCounters(Object& root, Ui& ui);

void buildLevelLight(Object& root);
void buildHud(Object& root);
/// In the order of their numbers.
std::vector<Tutorilas> buildTutorialPanels(Object& root);
void buildPauseButton(Object& root, Ui& ui);
void buildPauseWindow(Object& root, Ui& ui);

void buildWinWindow(Object& root, Ui& ui);
void buildBossWinWindow(Object& root, Ui& ui);
void buildBowlingWinWindow(Object& root, Ui& ui);
void buildLoseBackdrop(Object& root);
void buildLoseWindow(Object& root, Ui& ui);

void buildRestoreLifeWindow(Object& root, bool withAdvert);
void buildNoMoneyWindow(Object& root);
void buildQuestionWindow(Object& root);
void buildRateWindow(Object& root);
void buildTooltip(Object& root);

}  // namespace qx
