#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qx {

/// Holds a local service's answers back until the next frame, so that callers see the order of events that a remote
/// service would give them: once each, in order, and never from inside the request.
class AnswerQueue {
public:
    void post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

    /// Whatever these answers post in turn waits for the next call.
    void deliver() {
        for (const auto& answer : std::exchange(pending_, {})) answer();
    }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace qx
