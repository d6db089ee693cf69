#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/progress/records.hpp"

// The analytics events that follow a new player through the first levels.
namespace qx {

struct TrackedEvent {
    std::string_view event;
    std::string_view key;
    std::string_view value;

    bool operator==(const TrackedEvent&) const = default;
};

inline constexpr TrackedEvent kContinueLevelEvent{"button_click", "name", "continue_level"};

std::optional<TrackedEvent> levelStartEvent(std::span<const LevelStat> levels, int levelNo);
std::optional<TrackedEvent> spinEvent(std::span<const LevelStat> levels, int levelNo);

void track(const std::optional<TrackedEvent>& event);

}  // namespace qx
