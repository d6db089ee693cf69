/*
 * Fills a row with picture, tooltip, name and count for each granted booster.
 */
#include "screens/windows/bonus_window.hpp"

#include <algorithm>

#include "core/root_access.hpp"
#include "meta/booster_texts.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "screens/widgets/show_popup.hpp"

namespace qx {

void BonusWindow::Init(std::span<const InAppItems> items) {
    const auto& boosters = booster_id::kEvery;
    // The shorter list sets the limit: five items and three rows show the first three items. Both
    // label lists must be as long as `images`.
    for (std::size_t row = 0; row < std::min(items.size(), images.size()); ++row) {
        const InAppItems& item = items[row];
        // The position in kEvery is also the index into `prizes`, so both must keep the same
        // order.
        const auto index =
            static_cast<std::size_t>(std::find(boosters.begin(), boosters.end(), item.id) - boosters.begin());
        if (index == boosters.size()) continue;

        images[row]->get<Image>()->sprite = prizes[index];
        images[row]->get<ShowPopup>()->textId = boosterDescriptionId(item.id);
        showText(*txts[row]->get<Label>(), boosterNameId(item.id));
        txts_num[row]->get<Label>()->setText('x' + std::to_string(item.num));
    }
}

}  // namespace qx
