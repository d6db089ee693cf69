#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/input/touch.hpp"
#include "platform/scene/object.hpp"
#include "platform/system.hpp"

namespace qx {

class Assets;
class Camera;
class Canvas;
class DrawList;
class Mixer;
class Physics;
class Scene;
class Scheduler;
class Storage;
class Tweener;

/// What a host hands in. The three references must outlive the engine.
struct EngineSetup {
    const Assets& assets;
    Storage& storage;
    System& system;
    std::uint64_t seed = 0;
    Vec2 screenSize{720, 1280};  ///< In pixels, fixed for the run.
    Insets safeInsets;           ///< Pixels that notches and rounded corners may hide.
};

struct Time {
    /// Of scaled time: 1 in play, 0 in a pause.
    float scale = 1;
    /// The scaled length of the current step.
    float delta = 0;
    double scaled = 0;
    double unscaled = 0;
    std::uint64_t frame = 0;
};

/// One running game: its scene, its clocks and the services around them. Many can live in one process.
class Engine {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.f / kStepsPerSecond;

    explicit Engine(const EngineSetup& setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // For hosts.

    /// Runs `build`, creates and enables what it made (world first, then canvas), and announces the scene.
    void loadScene(std::string name, std::function<void(Engine&)> build);
    /// Takes the steps that so much real time is worth and returns their number. After a stall it catches up a few.
    int advance(double seconds);
    /// From the moment that the last advance reached.
    double secondsToNextStep() const;
    void step();
    void draw(DrawList& list);
    /// Queues an event of the one finger; a step takes one.
    void sendTouch(Touch event);
    void setFocus(bool hasFocus);
    void setPaused(bool paused);

    // For the game.

    /// The parent of all that the camera sees, and of objects that show nothing.
    Object& world() const;
    /// The parent of the interface, which is drawn over the world.
    Canvas& canvas() const;
    Camera& camera() const;
    /// At the end of the frame, replaces all objects but those kept across scenes.
    void reloadScene();

    Time& time() { return time_; }
    /// For everything that decides play.
    Random& random() { return random_; }
    /// For what is only seen or heard: particles, shakes, sound variants.
    Random& effectsRandom() { return effectsRandom_; }

    /// The finger in this step, unless the interface took it when it came down.
    const std::optional<Touch>& touch() const;
    Vec2 screenSize() const { return setup_.screenSize; }
    /// In pixels.
    Rect safeArea() const { return Rect{Vec2(0), screenSize()}.inset(setup_.safeInsets); }

    const Assets& assets() const { return setup_.assets; }
    /// Throws AssetError for an unknown name.
    Sprite sprite(std::string_view name) const;
    Storage& storage() const { return setup_.storage; }
    System& system() const { return setup_.system; }
    void log(std::string_view line) const { system().log(LogLevel::Info, line); }
    void warn(std::string_view line) const { system().log(LogLevel::Warning, line); }

    /// The template of that name, made from `build` if it is new. Equal names must mean equal recipes.
    Template makeTemplate(std::string_view name, std::function<void(Object&)> build);
    /// All templates so far, oldest first.
    const std::vector<Template>& templates() const;

    /// Data that many objects share for the run, such as a set of clips: made once for each name, by `make`.
    template <class Make>
    const auto& shared(std::string_view name, const Make& make) {
        using Data = decltype(make());
        std::shared_ptr<const void>& slot = sharedSlot(typeid(Data).name(), name);
        if (!slot) slot = std::make_shared<const Data>(make());
        return *static_cast<const Data*>(slot.get());
    }

    Mixer& mixer() const;
    Physics& physics() const;
    Scene& scene() const;
    Scheduler& scheduler() const;
    Tweener& tweener() const;

private:
    std::shared_ptr<const void>& sharedSlot(std::string_view type, std::string_view name);

    EngineSetup setup_;
    Time time_;
    Random random_;
    Random effectsRandom_;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qx
