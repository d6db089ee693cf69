#pragma once

namespace qx {

class Object;
class Ui;

/// Fills `root`, an empty object as large as the screen, with map 1 or 2.
void buildMapWindow(Object& root, Ui& ui, int mapNo);

}  // namespace qx
