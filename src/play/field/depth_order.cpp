/*
 * Turns world heights into consecutive sorting orders. gather keeps a list sorted by depth key,
 * and sortGathered walks it, numbers the objects and empties it. The list holds plain pointers, so
 * an object must outlive the time between the two calls.
 */
#include "play/field/depth_order.hpp"

#include <algorithm>

#include "platform/view/graphic.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/mobs/enemy.hpp"
#include "play/mobs/mobs.hpp"

namespace qx {

void DepthOrder::bringToFront(Object& object) {
    object.sortingGroup()->sorting.order = next();
}

void DepthOrder::SortBlocks() {
    for (const Handle<Block>& block : level_.blocks().blocksArray) gather(block->object());
    for (const Handle<BgTile>& tile : level_.tiles().jumpBlockArr) gather(tile->object());
    for (const Handle<Enemy>& mob : level_.mobs().mobsArray) gather(mob->object());
    sortGathered();
}

void DepthOrder::gather(Object& object, float lowerBy) {
    // Sorting by insertion is stable without the scratch memory that std::stable_sort asks for.
    const float s = lowerBy - object.transform.position().y;
    // The key grows downwards: heights 3 and 1 give -3 and -1, so the higher object is numbered
    // first. upper_bound puts an equal key after those already there.
    const auto place = std::upper_bound(gathered_.begin(), gathered_.end(), s,
                                        [](float key, const SortingOptions& entry) { return key < entry.s; });
    gathered_.insert(place, {&object, s});
}

void DepthOrder::sortGathered() {
    nextDeapth = 0;
    for (const SortingOptions& entry : gathered_) bringToFront(*entry.go);
    gathered_.clear();
}

}  // namespace qx
