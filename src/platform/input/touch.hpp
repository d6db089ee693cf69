#pragma once

#include <optional>
#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< Screen pixels, y up.

    bool released() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Turns a host's events into one phase a step, so that a press and its release never share a step.
class TouchQueue {
public:
    /// Drops what one finger cannot do: a second press, or a move or release without a press.
    void push(Touch event);
    /// Ends the touch, if there is one, where it is.
    void cancel() { push({TouchPhase::Cancelled, lastPosition_}); }
    /// The finger's state in the next step; nothing while it is up.
    std::optional<Touch> next();

private:
    std::vector<Touch> events_;
    bool down_ = false;  ///< After the last event pushed.
    Vec2 lastPosition_{0};
};

}  // namespace qx
