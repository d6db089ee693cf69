#pragma once

#include <string>

#include "platform/services/analytics.hpp"
#include "platform/services/answer_queue.hpp"

namespace qx {

class Storage;

/// Keeps the latest events in a file, one line of JSON each. Nothing leaves the device.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::size_t kMostBytes = 32 << 10;

    explicit LocalAnalytics(Storage& storage) : storage_(storage) {}

    /// Once a frame: answers the requests made since the last call.
    void update() { answers_.deliver(); }

    void checkDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void logLevelStart(std::int64_t level) override;
    void logLevelEnd(std::int64_t level, std::int64_t score) override;

private:
    void append(const std::string& line);

    Storage& storage_;
    AnswerQueue answers_;
    bool enabled_ = false;
};

}  // namespace qx
