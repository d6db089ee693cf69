#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/storage/storage.hpp"

namespace qx {

class Button;

/// Something that a finger could not do. The game is left as it was.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Vec2 size{720, 1280};
    Insets notch;  ///< In pixels.
    std::string language = "English";
    double now = 3'976'257'600;  ///< The wall clock at the start: noon on 1 January 2026.
    double zone = 0;             ///< Seconds that the wall clock is ahead of UTC.
    bool offline = false;
    bool desktop = false;              ///< Plays in a window among others, which may lose focus while it stays in view.
    std::shared_ptr<Storage> storage;  ///< Null for a fresh one in memory.
};

/// The assets that the build baked, opened once for the process.
const Assets& bakedAssets();

/// An engine without a window, with a device of its own and a finger to touch it. Tests and tools stand on it.
class Headless : public System {
public:
    explicit Headless(HeadlessOptions initial = {});
    ~Headless() override;

    Engine& engine() const { return *engine_; }
    Storage& storage() const { return *options.storage; }

    /// Steps, and moves the wall clock with them, unless the game has quit.
    void step(int steps = 1);
    void wait(double seconds);
    /// Steps until the condition holds; false if that many seconds pass first.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Goes to the background for that much wall-clock time and comes back, showing one frame.
    void away(double seconds);
    /// Tears the engine down and starts an empty one on the same storage and clock.
    void restartEngine();

    /// One raw event and one step.
    void touch(TouchPhase phase, Vec2 pixel);
    void tapAt(Vec2 pixel);
    void drag(Vec2 from, Vec2 to, double seconds);
    /// Scrolls the button of that name into view and returns a pixel at which a press reaches it.
    /// Throws DriveError if it is hidden, disabled or covered.
    Vec2 locate(std::string_view name);
    /// Taps where locate says.
    void tap(std::string_view name);
    bool canTap(std::string_view name);
    /// The names that tap would accept now.
    std::vector<std::string> buttons();
    /// The labels on the screen.
    std::vector<std::string> texts() const;
    int timesHeard(std::string_view sound) const;
    /// How many lines of the log begin so.
    int timesLogged(std::string_view start) const;

    /// `now`, `zone`, `language` and `offline` may be changed at any time. A change of zone moves `now` with it.
    HeadlessOptions options;
    std::vector<std::string> logLines;
    std::vector<std::string> sounds;  ///< The ids that reached the mixer.
    std::vector<std::string> openedUrls;
    /// While this is set, each step appends its sound: left and right samples in turn.
    std::optional<std::vector<float>> recording;
    bool hasQuit = false;

    double localTime() override { return options.now; }
    double universalTime() override { return options.now - options.zone; }
    std::string language() override { return options.language; }
    bool online() override { return !options.offline; }
    bool desktopWindow() override { return options.desktop; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void log(LogLevel /*level*/, std::string_view line) override { logLines.emplace_back(line); }
    void quit() override { hasQuit = true; }

private:
    /// The first button of that name that a finger can reach, or null.
    Button* reachable(std::string_view name);

    std::unique_ptr<Engine> engine_;
};

}  // namespace qx
