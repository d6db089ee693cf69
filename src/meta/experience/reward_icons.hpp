#pragma once

#include <algorithm>
#include <vector>

#include "platform/ui/image.hpp"

namespace qx {

/// Shows one of the reward pictures.
struct RewardIcons {
    std::vector<Sprite> pictures;
    Handle<Image> image;

    /// An index beyond the list shows the last picture.
    void show(int index) const {
        const int last = static_cast<int>(pictures.size()) - 1;
        image->sprite = pictures.at(static_cast<std::size_t>(std::clamp(index, 0, last)));
    }
};

}  // namespace qx
