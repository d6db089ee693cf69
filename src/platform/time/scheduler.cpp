/*
 * Holds routines and named calls in one list, which update() searches for due entries, runs in
 * order and then tidies. Stopping or cancelling only clears an entry's owner; the erasure waits
 * for the end of update(), because due_ refers to entries by index.
 */
#include "platform/time/scheduler.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace qx {

RoutineId Scheduler::startRoutine(Component& owner, std::optional<float> wait, std::function<bool()> step) {
    // Ids start at 1, so 0 stands for a routine that was not started.
    return owner.object().activeInHierarchy() ? add(owner, {}, wait, std::move(step)) : 0;
}

void Scheduler::stopRoutine(RoutineId id) {
    for (Entry& entry : entries_)
        if (entry.id == id) entry.owner = nullptr;
}

void Scheduler::invoke(Entity& owner, std::string_view name, float delay, std::function<void()> call) {
    assert(!name.empty());
    // The entry keeps a view of the name, so its characters must outlive the call.
    add(owner, name, delay, [call = std::move(call)] {
        call();
        return false;
    });
}

void Scheduler::cancel(const Entity& owner, std::string_view name) {
    for (Entry& entry : entries_)
        if (entry.owner == &owner && entry.name == name) entry.owner = nullptr;
}

void Scheduler::update() {
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (isDue(entries_[i])) due_.push_back(i);
    std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
        // Equal times fall back on the index, which is the order of making.
        return std::pair(entries_[a].due, a) < std::pair(entries_[b].due, b);
    });

    for (const std::size_t index : due_) {
        // A step that ran earlier in this loop may have ended this one.
        if (!entries_[index].owner) continue;
        // Taken out while it runs: it may add entries, which moves the list.
        std::function<bool()> step = std::move(entries_[index].step);
        const bool again = step();
        Entry& entry = entries_[index];
        entry.step = std::move(step);
        // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with a
        // wait of 0.5, it is next due at 1.5 even if it ran at 1.01.
        entry.due += entry.wait.value_or(0);
        if (!again) entry.owner = nullptr;
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

RoutineId Scheduler::add(Entity& owner, std::string_view name, std::optional<float> wait, std::function<bool()> step) {
    const double due = time_.scaled + std::max(wait.value_or(0), 0.f);
    entries_.push_back({++lastId_, owner, name, wait, due, time_.frame, std::move(step)});
    return lastId_;
}

bool Scheduler::isDue(const Entry& entry) const {
    if (entry.frame == time_.frame) return false;
    // Without a wait it runs even while scaled time stands still.
    return !entry.wait || (time_.delta > 0 && time_.scaled + kTimeTolerance >= entry.due);
}

}  // namespace qx
