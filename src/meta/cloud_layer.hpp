#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// Rows of clouds over a scrolling screen: the map and the ladder each have one.
class CloudLayer {
public:
    /// Where a cloud's x is drawn from.
    struct Span {
        float from = 0;
        float to = 0;
    };

    std::vector<Template> clouds;
    bool cloudsAdded = false;
    std::vector<Handle<Object>> allClouds;
    int cloudHeight = 200;  ///< From row to row.
    int cloudWidth = 450;   ///< The sideways wobble is a quarter to a third of it.

    /// Lays rows from the parent's origin up to `height`, the first time only. A row's clouds take the spans in turn.
    void lay(Object& parent, float height, const std::array<Span, 2>& spans);
    /// Shows the clouds from that world height up, and hides the rest or sends those near the screen flying.
    void clearBelow(float limit, bool animate);
    /// For good: the layer is not laid again.
    void RemoveCloudsInstantly();
    /// Sets the clouds that rest on the screen wobbling.
    void DoAnimateClouds();
};

}  // namespace qx
