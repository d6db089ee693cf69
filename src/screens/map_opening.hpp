#pragma once

namespace qx {

class LevelSelectScroll;
class Ui;

/// Redraws the map in use from the progress, plays what the last result changed, and scrolls to the level played last.
void rebuildMap(Ui& ui);

/// The world y of the map's highest open button, or the lowest float if it has none.
float highestOpenButton(const LevelSelectScroll& map);

}  // namespace qx
