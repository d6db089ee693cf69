#pragma once

#include <span>
#include <vector>

#include "core/progress/records.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

/// Lists the boosters that a boss win granted.
class BonusWindow : public Component {
public:
    std::vector<Sprite> prizes;  ///< In inventory order.
    // One of each for every row.
    std::vector<Handle<Object>> images;  ///< With a tooltip.
    std::vector<Handle<Object>> txts;
    std::vector<Handle<Object>> txts_num;

    /// A row without a known booster stays as it was.
    void Init(std::span<const InAppItems> items);
};

}  // namespace qx
