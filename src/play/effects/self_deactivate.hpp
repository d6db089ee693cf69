#pragma once

#include <string>

#include "platform/scene/object.hpp"

namespace qx {

/// Hides its object some time after each showing.
class SelfDeactivate : public Component {
public:
    /// Seconds of scaled time; 0 is never.
    float selfdeactivate_in = 4;
    std::string id;

    void onEnable() override {
        if (selfdeactivate_in != 0) deactivateWithDelay(selfdeactivate_in);
    }

private:
    void deactivateWithDelay(float delayTime) {
        // A routine, so that hiding the object ends the wait.
        routines().after(delayTime, [this] { object().setActive(false); });
    }
};

}  // namespace qx
