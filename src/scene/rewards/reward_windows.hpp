#pragma once

#include <vector>

#include "platform/base/geometry.hpp"
#include "platform/graphics/sprite.hpp"

// The windows fill `root`, an empty object as large as the screen.

namespace qx {

class Engine;
class LevelUpBar;
class Object;
class Ui;

/// The friends whose portraits the ladder hands out.
std::vector<Sprite> rewardPictures(Engine& engine);

/// An experience bar with the chosen picture at its right end. `scale` sets how long it is, not how tall.
LevelUpBar& addExperienceBar(Object& parent, Vec2 at, float scale = 0.7f);
/// A short bar at the right end of a map's top bar, which opens the ladder.
void addLadderButton(Object& topBar);

void buildLadderWindow(Object& root, Ui& ui);
void buildSpinWindow(Object& root, Ui& ui);
void buildSpinHelpWindow(Object& root, Ui& ui);
void buildShopWindow(Object& root, Ui& ui);
void buildDailyRewardWindow(Object& root, Ui& ui);

}  // namespace qx
