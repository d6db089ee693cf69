/*
 * Runs the engine one step at a time without a window, plays the part of its device, and turns the
 * names of buttons into touches. Waits and touches all pass through step(), which moves the wall
 * clock and the engine together and records sound if asked. A named tap goes from reachable(),
 * which picks the button, through locate(), which scrolls and finds a free pixel, to tapAt(). The
 * clock and the storage live in the options and not in the engine, so they outlast a restart.
 */
#include "headless/headless.hpp"

#include <algorithm>
#include <utility>

#include "platform/audio/mixer.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/view/camera.hpp"

namespace qx {
namespace {

// Rounds to the nearest step, so a product just under a whole number does not lose one. At 60
// steps a second, 0.5 gives 30 and 0.008 gives 0.
int stepsIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Engine::kStepsPerSecond));
}

/// A pixel at which a press reaches the button: its middle, or failing that a point towards an edge.
std::optional<Vec2> exposedPixel(const Button& button) {
    const Engine& engine = button.engine();
    const Affine toScreen = button.transform().localToWorld();
    // Tries nine points, the middle first and then the others along the middle row. On a button
    // 200 wide the columns lie 100, 20 and 180 from its left edge. A point counts only if it is on
    // the screen and the canvas would hand a press there to this very button.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 pixel = toScreen.point(button.transform().rect().at({x, y}));
            if (Rect{Vec2(0), engine.screenSize()}.contains(pixel) &&
                engine.canvas().listenerAt(pixel) == &button.object())
                return pixel;
        }
    }
    return std::nullopt;
}

bool isReachable(const Button& button) {
    if (!button.acceptsClicks()) return false;
    if (exposedPixel(button)) return true;
    const ScrollView* view = button.object().findInParents<ScrollView>();
    if (!view) return false;

    // The content is put back, so that looking changes nothing.
    Vec2& place = view->content().transform.localPosition;
    // Tests the button where centring would put it, which is where locate() would scroll it. The
    // new place is worked out before exchange() stores it, so it is still based on the old one.
    const Vec2 before = std::exchange(place, view->placeCentredOn(button.object()));
    const bool exposed = exposedPixel(button).has_value();
    place = before;
    return exposed;
}

bool isOnScreen(const Label& label, const Affine& view) {
    const Affine toScreen = view * label.transform().localToWorld();
    Rect visible{Vec2(0), label.engine().screenSize()};
    // Opacities multiply all the way up to the root, so a single fully transparent parent hides
    // the label, whatever its own colour.
    float opacity = label.color.a;
    for (const Object* object = &label.object(); object; object = object->parent()) {
        opacity *= object->color.a * object->transform.pose.opacity;
        if (object->clipsChildren)
            visible = visible.intersection(object->transform.localToWorld().bounds(object->transform.rect()));
    }
    // A zero x axis means that the label is scaled away to nothing, though its bounds could still
    // touch the visible area.
    return opacity > 0 && toScreen.x != Vec2(0) && toScreen.bounds(label.transform().rect()).overlaps(visible);
}

}  // namespace

const Assets& bakedAssets() {
    static const Assets assets(QUILLEX_ASSETS_DIR);
    return assets;
}

Headless::Headless(HeadlessOptions initial) : options(std::move(initial)) {
    // Must come before restartEngine(), which dereferences the storage. Kept in the options, it
    // also serves the engines started later.
    if (!options.storage) options.storage = std::make_shared<MemoryStorage>();
    restartEngine();
}

Headless::~Headless() = default;

void Headless::restartEngine() {
    // Ends the old engine before the new one is made. Assignment alone would build the new one
    // first, and for a while two would share the storage.
    engine_.reset();
    engine_ = std::make_unique<Engine>(
        EngineSetup{bakedAssets(), *options.storage, *this, options.seed, options.size, options.notch});
    // The variants of a sound are named "id.1", "id.2" and so on.
    engine_->mixer().onPlay = [this](std::string_view clip) { sounds.emplace_back(clip.substr(0, clip.find('.'))); };
    hasQuit = false;
}

void Headless::step(int steps) {
    for (int i = 0; i < steps && !hasQuit; ++i) {
        // The clock moves first, so the step already sees the new time.
        options.now += 1.0 / Engine::kStepsPerSecond;
        engine_->step();
        if (!recording) continue;
        // Two channels for the length of one step: at 48000 samples and 60 steps a second, 2 *
        // 48000 / 60 = 1600 floats.
        constexpr std::size_t kSamplesPerStep = 2 * Mixer::kSampleRate / Engine::kStepsPerSecond;
        recording->resize(recording->size() + kSamplesPerStep);
        engine_->mixer().mix(std::span(*recording).last(kSamplesPerStep));
    }
}

void Headless::wait(double seconds) {
    step(stepsIn(seconds));
}

bool Headless::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and after the last, so even zero seconds tests
    // it once. The count also falls after the game has quit, when step() does nothing, so the loop
    // still ends.
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Headless::away(double seconds) {
    // The clock jumps while the engine is paused and no step runs, so the game meets the whole
    // absence at once. The return undoes the two changes in reverse order.
    engine_->setFocus(false);
    engine_->setPaused(true);
    options.now += seconds;
    engine_->setPaused(false);
    engine_->setFocus(true);
    // A phone shows a frame on its return before it takes a touch: the touch that going away cut off ends in it.
    // Without it, every later touch would land a step after it was sent.
    step();
}

void Headless::touch(TouchPhase phase, Vec2 pixel) {
    engine_->sendTouch({phase, pixel});
    step();
}

void Headless::tapAt(Vec2 pixel) {
    touch(TouchPhase::Began, pixel);
    touch(TouchPhase::Ended, pixel);
}

void Headless::drag(Vec2 from, Vec2 to, double seconds) {
    // The press and the release take a step each, hence the 2: half a second at 60 steps a second
    // leaves 28 moves. There is at least one, so the finger reaches `to` before it lifts.
    const int moves = std::max(stepsIn(seconds) - 2, 1);
    touch(TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move)
        touch(TouchPhase::Moved, mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    touch(TouchPhase::Ended, to);
}

Vec2 Headless::locate(std::string_view name) {
    const Button* button = reachable(name);
    if (!button) throw DriveError("the button " + std::string(name) + " is hidden, disabled or covered");
    // A view that still glides is centred even if the button is free now, since it could carry the
    // button away from the pixel before the touch lands.
    if (ScrollView* view = button->object().findInParents<ScrollView>())
        if (view->gliding() || !exposedPixel(*button)) view->centreOn(button->object());

    // Searched for afresh, because the scrolling above may have moved the button.
    const std::optional<Vec2> pixel = exposedPixel(*button);
    if (!pixel) throw DriveError("the button " + std::string(name) + " is covered");
    return *pixel;
}

void Headless::tap(std::string_view name) {
    tapAt(locate(name));
}

bool Headless::canTap(std::string_view name) {
    return reachable(name) != nullptr;
}

std::vector<std::string> Headless::buttons() {
    std::vector<std::string> names;
    // An unreachable button does not use up its name, so a later one with the same name can still
    // be listed. This agrees with reachable(), which also passes over such buttons.
    for (const Button* button : engine_->canvas().object().findAll<Button>())
        if (std::find(names.begin(), names.end(), button->name) == names.end() && isReachable(*button))
            names.push_back(button->name);
    return names;
}

std::vector<std::string> Headless::texts() const {
    std::vector<std::string> shown;
    const auto gather = [&shown](const Object& root, const Affine& view) {
        for (const Label* label : root.findAll<Label>())
            if (!label->text().empty() && isOnScreen(*label, view)) shown.push_back(label->text());
    };
    // Labels in the world are seen through the camera, while those on the canvas are already in
    // screen pixels and need no view.
    gather(engine_->world(), engine_->camera().view());
    gather(engine_->canvas().object(), Affine{});
    return shown;
}

int Headless::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

int Headless::timesLogged(std::string_view start) const {
    const auto matches = [start](const std::string& line) { return line.starts_with(start); };
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), matches));
}

Button* Headless::reachable(std::string_view name) {
    for (Button* button : engine_->canvas().object().findAll<Button>())
        if (button->name == name && isReachable(*button)) return button;
    return nullptr;
}

}  // namespace qx
