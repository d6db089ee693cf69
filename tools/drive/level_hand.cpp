#include "drive/level_hand.hpp"

#include "core/game_manager.hpp"
#include "headless/headless.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"

namespace qx {

Level& runningLevel() {
    Level* level = GameManager::inst->ReturnCurrentLevel();
    if (!level || level->object().doomed()) throw DriveError("no level is running");
    return *level;
}

bool dropBlock(Headless& game, int slot, int column, double seconds) {
    const Level& level = runningLevel();
    const FieldGeometry& geometry = level.geometry();
    if (slot < BlockQueue::kBoosterSlot || slot > BlockQueue::kLastSlot)
        throw DriveError("expected a slot from 1 to 4");
    if (column < 0 || column >= geometry.fieldNoLenX) throw DriveError("the field has no such column");
    const Handle<Block> block = level.queue().blockIn(slot);
    if (!block || !block->touchable) throw DriveError("that slot holds no block that can be lifted");

    const Camera& camera = game.engine().camera();
    game.drag(camera.worldToScreen(block->transform().position()),
              camera.worldToScreen(geometry.returnPosition(geometry.fieldNoLenY - 3, column)), seconds);
    return !block;
}

}  // namespace qx
