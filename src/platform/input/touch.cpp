/*
 * Queues one finger's events and hands them out one per call, in order.
 */
#include "platform/input/touch.hpp"

namespace qx {

void TouchQueue::push(Touch event) {
    // Began needs the finger up and the other phases need it down, so equal values mean an event
    // that cannot happen.
    if ((event.phase == TouchPhase::Began) == down_) return;
    down_ = !event.released();
    lastPosition_ = event.position;
    if (event.phase == TouchPhase::Moved && !events_.empty() && events_.back().phase == TouchPhase::Moved)
        events_.back() = event;
    else
        events_.push_back(event);
}

std::optional<Touch> TouchQueue::next() {
    // A finger that rests without new events is still reported where it was last.
    if (events_.empty()) return down_ ? std::optional(Touch{TouchPhase::Stationary, lastPosition_}) : std::nullopt;
    const Touch event = events_.front();
    events_.erase(events_.begin());
    return event;
}

}  // namespace qx
