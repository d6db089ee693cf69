/*
 * Routes a touch either to the block being dragged or to whatever lies under the finger. A drag
 * begins on a touchable block and then gets the moves and the release wherever the finger goes;
 * the shop opens on release.
 */
#include "play/level_input.hpp"

#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "platform/view/camera.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/editor_shop_btn.hpp"
#include "play/level.hpp"

namespace qx {

void LevelInput::handle(const Touch& touch) {
    if (dragging()) {
        Block& dragged = *currentDraggingMc_;
        // The handle is cleared before the block reacts, so if the release ends the level, letGo
        // finds no drag and does not put the block back as well.
        if (touch.released()) currentDraggingMc_ = nullptr;
        if (touch.released() || touch.phase == TouchPhase::Moved) dragged.OnInput(touch.phase, touch.position);
        return;
    }

    const Engine& engine = level_.engine();
    const Collider* hit = engine.physics().pick(engine.camera().screenToWorld(touch.position));
    if (!hit) return;
    if (touch.phase == TouchPhase::Began) {
        Block* block = hit->object().get<Block>();
        if (!block || !block->touchable) return;
        currentDraggingMc_ = block;
        block->OnInput(touch.phase, touch.position);
    } else if (touch.released()) {
        const auto* hotSpot = hit->object().get<EditorShopBtn>();
        if (hotSpot && hotSpot->touchable) hotSpot->ShowShop(level_);
    }
}

void LevelInput::letGo() {
    if (!dragging()) return;
    Block& dragged = *currentDraggingMc_;
    currentDraggingMc_ = nullptr;
    dragged.putBack();
}

}  // namespace qx
