#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qx {

enum class DependencyStatus { Available, UnavailableOther };

constexpr std::string_view nameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// Where the start and the end of each level are reported.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Answers once, on the main thread.
    virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;

    /// Off at the start. Events reported while it is off are dropped.
    virtual void setCollectionEnabled(bool enabled) = 0;

    virtual void logLevelStart(std::int64_t level) = 0;
    virtual void logLevelEnd(std::int64_t level, std::int64_t score) = 0;
};

}  // namespace qx
