#pragma once

#include <string>

#include "platform/scene/object.hpp"

namespace qx {

/// Destroys its object some time after its first frame.
class SelfDestruct : public Component {
public:
    /// Seconds of scaled time; 0 is never. It can be changed until the first frame.
    float selfdestruct_in = 4;
    /// The block kind or booster that the effect belongs to.
    std::string id;

    void onFirstFrame() override {
        if (selfdestruct_in != 0) object().destroy(selfdestruct_in);
    }
};

}  // namespace qx
