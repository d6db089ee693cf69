/*
 * Opens the shop when the level's plan has one and no inventory entry has a count above zero; an
 * entry that has run down to 0 does not count as owned.
 */
#include "play/blocks/editor_shop_btn.hpp"

#include <algorithm>

#include "core/root_access.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_screens.hpp"

namespace qx {

void EditorShopBtn::ShowShop(const Level& level) const {
    const auto& inventory = progress().itemsSave;
    const bool ownsBooster =
        std::any_of(inventory.begin(), inventory.end(), [](const InAppItems& item) { return item.num > 0; });
    if (level.plan().shopAvailable && !ownsBooster) level.screens().openShop();
}

}  // namespace qx
