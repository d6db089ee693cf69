#pragma once

namespace qx {

class Engine;
class Ui;

/// Adds the screen controller and all its windows. The root object must have been added before.
Ui& buildScreens(Engine& engine);

}  // namespace qx
