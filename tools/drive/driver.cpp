/*
 * Builds the game scene into the headless engine, at construction and after each restart.
 */
#include "drive/driver.hpp"

#include "scene/game_scene.hpp"

namespace qx {

Driver::Driver(HeadlessOptions initial) : Headless(std::move(initial)) {
    buildGame(engine());
}

void Driver::relaunch() {
    restartEngine();
    buildGame(engine());
}

}  // namespace qx
