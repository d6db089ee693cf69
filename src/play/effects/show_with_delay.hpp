#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// Hides some objects whenever its own is shown, and pops them in a little later.
class ShowWithDelay : public Component {
public:
    std::vector<Handle<Object>> objects;
    /// Seconds of unscaled time.
    float delay = 2;

    void onEnable() override;

private:
    void Open();
};

}  // namespace qx
