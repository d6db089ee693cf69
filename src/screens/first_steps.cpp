/*
 * Chooses the analytics event for starting or spinning a level from how far the player has got.
 * Both choosers hand their own table to one lookup, which finds the first locked entry among the
 * watched ones and then needs an exact match of entry and level. The result may be empty, and
 * track then sends nothing.
 */
#include "screens/first_steps.hpp"

#include <array>

#include "core/root_access.hpp"

namespace qx {
namespace {

/// An event for playing `levelNo` while `frontier` is the first locked one of the entries that are watched.
struct Milestone {
    int frontier;
    int levelNo;
    TrackedEvent event;
};

constexpr TrackedEvent tutorialStart(std::string_view number) {
    return {"tutorial_start", "level", number};
}

std::optional<TrackedEvent> eventAt(std::span<const int> watched, std::span<const Milestone> milestones,
                                    std::span<const LevelStat> levels, int levelNo) {
    for (const int entry : watched) {
        // The index is not checked, so levels must reach as far as the first locked watched entry,
        // or the last watched one if all are open.
        if (!levels[static_cast<std::size_t>(entry)].locked) continue;
        // With 1 and 2 open and 3 locked, level 2 gives tutorial_start 3, level 4 gives
        // tutorial_continue and other levels give nothing.
        for (const Milestone& milestone : milestones)
            if (milestone.frontier == entry && milestone.levelNo == levelNo) return milestone.event;
        // Later locked entries must not match milestones of their own.
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TrackedEvent> levelStartEvent(std::span<const LevelStat> levels, int levelNo) {
    constexpr std::array kWatched{1, 2, 3, 5, 6, 7};
    constexpr Milestone kMilestones[]{
        {1, 0, tutorialStart("1")},
        {2, 1, tutorialStart("2")},
        {3, 2, tutorialStart("3")},
        {3, 4, {"tutorial_continue", "", ""}},
        {5, 3, {"tutorial_level_gift", "", ""}},
        {6, 5, kContinueLevelEvent},
        {7, 6, tutorialStart("6")},
    };
    return eventAt(kWatched, kMilestones, levels, levelNo);
}

std::optional<TrackedEvent> spinEvent(std::span<const LevelStat> levels, int levelNo) {
    constexpr std::array kWatched{3, 6};
    constexpr Milestone kMilestones[]{{3, 4, tutorialStart("4")}, {6, 5, tutorialStart("5")}};
    return eventAt(kWatched, kMilestones, levels, levelNo);
}

void track(const std::optional<TrackedEvent>& event) {
    if (event) game().TrackEvent(event->event, event->key, event->value);
}

}  // namespace qx
