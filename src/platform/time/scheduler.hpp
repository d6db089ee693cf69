#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.hpp"

namespace qx {

struct Time;

/// How early a wait may end, so that rounding never costs it a whole step.
inline constexpr double kTimeTolerance = 1e-5;

/// Keeps what waits on scaled time: routines and calls by name. Nothing runs in the step that asked for it.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) { due_.reserve(256); }

    /// Waits, runs `step`, and starts over if that returned true. Without a wait it runs in every frame.
    RoutineId startRoutine(Component& owner, std::optional<float> wait, std::function<bool()> step);
    void stopRoutine(RoutineId id);
    void invoke(Entity& owner, std::string_view name, float delay, std::function<void()> call);
    /// The owner's calls of that name; its routines are those without one.
    void cancel(const Entity& owner, std::string_view name);

    /// Runs what is due, earliest first.
    void update();
    /// Routines and calls by name ever started.
    std::uint64_t madeCount() const { return lastId_; }

private:
    struct Entry {
        RoutineId id;
        Handle<Entity> owner;  ///< Absent once it has ended.
        std::string_view name;
        std::optional<float> wait;
        double due;
        std::uint64_t frame;  ///< In which it was made.
        std::function<bool()> step;
    };

    RoutineId add(Entity& owner, std::string_view name, std::optional<float> wait, std::function<bool()> step);
    bool isDue(const Entry& entry) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;
    RoutineId lastId_ = 0;
};

}  // namespace qx
