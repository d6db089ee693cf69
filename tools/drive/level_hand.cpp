/*
 * Translates queue slots and columns into screen pixels and drags blocks between them. Both need a
 * level in play, and bad numbers throw before the screen is touched.
 */
#include "drive/level_hand.hpp"

#include "core/game_manager.hpp"
#include "headless/headless.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"

namespace qx {
namespace {

void requireSlot(int slot) {
    if (slot < BlockQueue::kBoosterSlot || slot > BlockQueue::kLastSlot)
        throw DriveError("expected a slot from 1 to 4");
}

}  // namespace

Level& runningLevel() {
    Level* level = GameManager::inst->ReturnCurrentLevel();
    // A level can still be current while its object is doomed, and then it counts as none.
    if (!level || level->object().doomed()) throw DriveError("no level is running");
    return *level;
}

Vec2 slotPixel(int slot) {
    requireSlot(slot);
    const Level& level = runningLevel();
    return level.engine().camera().worldToScreen(level.geometry().slotPosition(slot));
}

Vec2 columnPixel(int column) {
    const Level& level = runningLevel();
    const FieldGeometry& geometry = level.geometry();
    if (column < 0 || column >= geometry.fieldNoLenX) throw DriveError("the field has no such column");
    // The same row serves for every column: with a field length of 10 it is row 7.
    return level.engine().camera().worldToScreen(geometry.returnPosition(geometry.fieldNoLenY - 3, column));
}

bool dropBlock(Headless& game, int slot, int column, double seconds) {
    requireSlot(slot);
    const Vec2 target = columnPixel(column);
    const Handle<Block> block = runningLevel().queue().blockIn(slot);
    if (!block || !block->touchable) throw DriveError("that slot holds no block that can be lifted");

    game.drag(game.engine().camera().worldToScreen(block->transform().position()), target, seconds);
    // The handle is null once the block is destroyed, and that is the sign that the level took it.
    // A block that still exists was not used.
    return !block;
}

}  // namespace qx
