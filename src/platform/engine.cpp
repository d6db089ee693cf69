/*
 * Runs a game at a fixed 60 steps a second: real time is gathered as owed steps, and each step
 * moves clocks, input, scene, services and removals on in a set order. Parts holds the services
 * and the fixed points of the scene tree, so the header gets by with forward declarations. The
 * scene's name and recipe are kept after loading, which lets a reload asked for during a step run
 * at that step's end. Touches wait in a queue between the host and the step.
 */
#include "platform/engine.hpp"

#include <map>
#include <utility>

#include "platform/audio/mixer.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/input/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/tweener.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/scene_painter.hpp"

namespace qx {
namespace {

// Caps the debt at 4/60 s, about 67 ms. Time beyond that is dropped, so a long stall cannot demand
// an ever longer burst of steps.
constexpr int kMostStepsAtOnce = 4;
/// Displays never tick at exactly 60 Hz; a frame this close to a whole number of steps counts as that number.
constexpr double kPaceTolerance = 0.1;

}  // namespace

struct Engine::Parts {
    explicit Parts(Engine& engine)
        : mixer(engine.assets()), scheduler(engine.time()), tweener(engine.time()), scene(engine) {}

    // Map entries do not move when others are added, so the pointers that makeTemplate hands out
    // stay valid.
    std::map<std::string, TemplateData, std::less<>> templatesByName;
    std::vector<Template> templates;
    std::map<std::string_view, std::map<std::string, std::shared_ptr<const void>, std::less<>>> sharedByType;

    Mixer mixer;
    Physics physics;
    Scheduler scheduler;
    Tweener tweener;
    ScenePainter painter;
    TouchQueue touches;
    std::optional<Touch> fieldTouch;
    double stepsOwed = 0;

    std::string sceneName;
    std::function<void(Engine&)> buildScene;
    bool reloadAsked = false;

    // These three are borrowed from the scene tree and are null until the body of the Engine
    // constructor has run.
    Camera* camera = nullptr;
    Object* world = nullptr;
    Canvas* canvas = nullptr;
    Scene scene;  // Last, so that components go while the services still stand.
};

// Parts reads setup_ and time_ through the engine; both are declared before parts_ and so are
// ready. The fixed objects wait for the body, because scene() goes through parts_.
Engine::Engine(const EngineSetup& setup)
    : setup_(setup), random_(setup.seed), effectsRandom_(~setup.seed), parts_(std::make_unique<Parts>(*this)) {
    Object& root = scene().root();
    parts_->camera = &root.addChild("Camera").add<Camera>();
    parts_->world = &root.addChild("World");
    parts_->canvas = &root.addChild("Canvas").add<Canvas>();
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Engine::~Engine() = default;

void Engine::loadScene(std::string name, std::function<void(Engine&)> build) {
    parts_->sceneName = std::move(name);
    parts_->buildScene = std::move(build);
    scene().load(parts_->sceneName, [this] { parts_->buildScene(*this); });
}

void Engine::reloadScene() {
    parts_->reloadAsked = true;
}

int Engine::advance(double seconds) {
    double& owed = parts_->stepsOwed;
    // A negative time counts as zero, so the debt never shrinks here except by the cap.
    owed = std::min<double>(owed + std::max(seconds, 0.0) * kStepsPerSecond, kMostStepsAtOnce);
    // With 0.99 owed, the tolerance gives one step and leaves -0.01. The small debt carries over,
    // so early frames do not add up to extra steps.
    const int steps = static_cast<int>(owed + kPaceTolerance);
    owed -= steps;
    for (int i = 0; i < steps; ++i) step();
    return steps;
}

double Engine::secondsToNextStep() const {
    return (1 - parts_->stepsOwed) / kStepsPerSecond;
}

void Engine::step() {
    ++time_.frame;
    time_.delta = kStep * time_.scale;
    time_.scaled += time_.delta;
    time_.unscaled += kStep;

    // Settled before the scene's frame runs, so touch() gives one answer throughout it.
    parts_->fieldTouch = parts_->touches.next();
    if (parts_->fieldTouch && canvas().route(*parts_->fieldTouch)) parts_->fieldTouch.reset();

    scene().runFirstFrames();
    scene().runFrame(time_.delta);
    scheduler().update();
    tweener().update();
    physics().reportContacts();
    scene().runFirstFrames();
    scene().removeDoomed();

    // The request is cleared before the new scene is built, so a reload asked for during that
    // build waits for the next step.
    if (std::exchange(parts_->reloadAsked, false)) {
        Scene::unload(world());
        Scene::unload(canvas().object());
        scene().removeDoomed();
        // Both arguments are copied into by-value parameters, so loadScene can move them back into
        // the fields they came from.
        loadScene(parts_->sceneName, parts_->buildScene);
    }
}

void Engine::draw(DrawList& list) {
    list.begin(screenSize(), camera().backgroundColor);
    parts_->painter.paintWorld(list, world(), camera().view());
    paintInterface(list, canvas().object());
    list.end();
}

void Engine::sendTouch(Touch event) {
    parts_->touches.push(event);
}

void Engine::setFocus(bool hasFocus) {
    if (!hasFocus) parts_->touches.cancel();
    scene().broadcast([hasFocus](Component& component) { component.onFocus(hasFocus); });
}

void Engine::setPaused(bool paused) {
    if (paused) parts_->touches.cancel();
    scene().broadcast([paused](Component& component) { component.onPause(paused); });
}

Sprite Engine::sprite(std::string_view name) const {
    return assets().sprite(name);
}

Template Engine::makeTemplate(std::string_view name, std::function<void(Object&)> build) {
    auto& known = parts_->templatesByName;
    // A known name wins, and the recipe passed with it is dropped unused.
    if (const auto found = known.find(name); found != known.end()) return &found->second;
    const auto made = known.emplace(name, TemplateData{std::string(name), std::move(build)}).first;
    // This list keeps the order of making, which the map, sorted by name, loses.
    return parts_->templates.emplace_back(&made->second);
}

// Gives an empty slot for a new name, which the caller fills. The reference holds even if making
// the data asks for other shared data, since map entries do not move. The type key is only a view,
// so its text must outlive the map.
std::shared_ptr<const void>& Engine::sharedSlot(std::string_view type, std::string_view name) {
    auto& slots = parts_->sharedByType[type];
    const auto found = slots.find(name);
    return found != slots.end() ? found->second : slots[std::string(name)];
}

// clang-format off
const std::vector<Template>& Engine::templates() const { return parts_->templates; }
const std::optional<Touch>& Engine::touch() const { return parts_->fieldTouch; }
Object& Engine::world() const { return *parts_->world; }
Canvas& Engine::canvas() const { return *parts_->canvas; }
Camera& Engine::camera() const { return *parts_->camera; }
Mixer& Engine::mixer() const { return parts_->mixer; }
Physics& Engine::physics() const { return parts_->physics; }
Scene& Engine::scene() const { return parts_->scene; }
Scheduler& Engine::scheduler() const { return parts_->scheduler; }
Tweener& Engine::tweener() const { return parts_->tweener; }
// clang-format on

}  // namespace qx
