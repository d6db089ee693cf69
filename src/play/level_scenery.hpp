#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class BonusIngame;
class EditorShopBtn;
class IngameShopBtn;
struct FieldGeometry;

/// The objects that a level object is built with.
struct LevelScenery {
    Color bgColor;
    /// Is put on the grid's origin and scaled so that the field is six units wide.
    Handle<Object> bg;
    /// Children of `bg` that follow the queue row. They are built for a field of eleven rows.
    std::vector<Handle<Object>> bgBottomItems;
    Handle<IngameShopBtn> boosterBox;
    Handle<EditorShopBtn> shopHotSpot;
    /// Builds whatever stands around the field, once its size is known. Optional.
    std::function<void(Object& level, const FieldGeometry& geometry)> layOutSurround;

    /// The title panel, with a label somewhere in it. Without one there is no intro.
    Handle<Object> pregame;
    Handle<BonusIngame> pregameBonus;
};

}  // namespace qx
