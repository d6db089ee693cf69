// Measures what docs/performance.md sets targets for.

#include <algorithm>
#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/busy_scenes.hpp"
#include "core/root_access.hpp"
#include "core/save/save_system_data.hpp"
#include "drive/bot.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "headless/picture.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/renderer.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

HeadlessOptions onPhone() {
    return {.size = {1080, 2340}};
}

/// Times the part of each iteration that counts, and reports how the times were spread.
class Stopwatch {
public:
    // Keeps a reference to the state and writes the counters when destroyed, so it must go out of
    // scope before the state does.
    explicit Stopwatch(benchmark::State& state) : state_(state) {}
    // Needs at least one timed run, since the list of times is indexed without a check.
    ~Stopwatch() {
        std::sort(times_.begin(), times_.end());
        state_.counters["median_ms"] = times_[times_.size() / 2] * 1000;
        // Below 100 samples the index falls on the last one, hence the other name: 15 samples give
        // index 14, the slowest. With 500 it is 495.
        state_.counters[times_.size() < 100 ? "worst_ms" : "p99_ms"] = times_[times_.size() * 99 / 100] * 1000;
    }

    template <class Work>
    void time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The library takes this as the iteration's time because add() asks for manual time.
        // Whatever runs outside time() is left out.
        state_.SetIterationTime(times_.back());
    }

private:
    benchmark::State& state_;
    std::vector<double> times_;
};

// One game lives on across iterations, so the times cover a running scene and not its start.
void frame(benchmark::State& state, const BusyScene& scene) {
    std::optional<Driver> driver;
    DrawList list;
    Stopwatch stopwatch(state);
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    // The scene's play function runs before each step, also right after staging. Once it returns
    // false, a new game replaces the old one and is staged, all outside the stopwatch.
    while (state.KeepRunning()) {
        while (!driver || !scene.play(*driver)) scene.stage(driver.emplace(onPhone()));
        stopwatch.time([&] {
            driver->step();
            driver->engine().draw(list);
        });
        drawCalls = std::max(drawCalls, list.batches().size());
        // Each quad has four vertices. Both counters keep the highest value of the run, not the
        // mean.
        quads = std::max(quads, list.vertices().size() / 4);
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(quads);
}

/// The driver's share, on the processor where there is no graphics card: one frame at the desktop window's size.
void fill(benchmark::State& state, const BusyScene& scene) {
    Driver driver({.size = {513, 912}});
    scene.stage(driver);
    driver.step(120);
    DrawList list;
    // The scene is drawn once untimed, so what the first draw has to set up does not count. After
    // that the same list is drawn again and again, and the game stands still.
    driver.engine().draw(list);
    Offscreen offscreen;
    offscreen.draw(list);
    Stopwatch stopwatch(state);
    while (state.KeepRunning()) stopwatch.time([&] { offscreen.draw(list); });
}

/// From the tap's handler to the first draw list, in a game that has not shown that screen before.
/// With `loadsPages`, none of the pages that the list adds to the cover's was loaded ahead of need.
void opening(benchmark::State& state, void (*open)(Driver&), bool loadsPages) {
    DrawList list;
    Stopwatch stopwatch(state);
    while (state.KeepRunning()) {
        // A new game for each iteration, because a screen is opened for the first time only once
        // in each.
        Driver driver(onPhone());
        stageLateCover(driver);
        std::optional<Offscreen> offscreen;
        driver.engine().draw(list);
        // Loads the cover's pages ahead of the timing, so that the timed load has only those left
        // that the new screen adds. Without loadsPages the optional stays empty and must not be
        // used.
        if (loadsPages) offscreen.emplace().renderer().load(list);
        stopwatch.time([&] {
            open(driver);
            driver.engine().draw(list);
            if (loadsPages) offscreen->renderer().load(list);
        });
    }
}

// Calls the handler directly, so finding and tapping the button is not timed.
void openMap(Driver& driver) {
    Ui::inst->ClickStart();
    driver.step();
}

void openLevel(Driver& driver) {
    startLevel(driver, levelIndex("g40"));
}

void launch(benchmark::State& state) {
    DrawList list;
    Stopwatch stopwatch(state);
    while (state.KeepRunning()) {
        // Declared outside the timed part, so that tearing the game down is not counted.
        std::optional<Driver> driver;
        stopwatch.time([&] {
            // Nothing reads this object. It is here so that building the index counts in each
            // launch.
            const Assets index(bakedAssets().folder());
            driver.emplace(onPhone()).step();
            driver->engine().draw(list);
        });
    }
}

void saveBytes(benchmark::State& state) {
    Driver driver;
    stageLateCover(driver);
    Stopwatch stopwatch(state);
    while (state.KeepRunning()) stopwatch.time([] { benchmark::DoNotOptimize(SaveSystemData(progress()).toBytes()); });
}

/// The skilled bot's thinking is counted too.
void driveSpeed(benchmark::State& state) {
    Driver driver;
    driver.step();
    while (state.KeepRunning()) {
        for (const char* level : {"g40", "bowling15", "boss40"}) {
            startLevel(driver, levelIndex(level));
            runBot(driver, skilledStrategy(), 120);
        }
    }
    // A rate is divided by the elapsed time, so this tells how many game seconds pass in a real
    // one: 900 played in 3 seconds read 300.
    state.counters["game_seconds"] = {driver.engine().time().unscaled, benchmark::Counter::kIsRate};
}

// The number of iterations is fixed, so the library does not search for one. The work must report
// its times through a Stopwatch.
template <class... Arguments>
void add(const std::string& name, int iterations, const Arguments&... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), arguments...)->Iterations(iterations)->UseManualTime();
}

void registerAll() {
    // As many frames as 100 seconds of play have steps.
    constexpr int kFrames = 100 * Engine::kStepsPerSecond;
    for (const BusyScene& scene : busyScenes()) add("frame/" + std::string(scene.name), kFrames, frame, scene);
    for (const BusyScene& scene : busyScenes()) add("fill/" + std::string(scene.name), 50, fill, scene);
    add("open_map", 15, opening, openMap, false);
    add("open_map/loading_pages", 15, opening, openMap, true);
    add("start_level", 15, opening, openLevel, false);
    add("start_level/loading_pages", 15, opening, openLevel, true);
    add("launch", 15, launch);
    add("save_bytes", 500, saveBytes);
    // Does not go through add(), as driveSpeed uses no Stopwatch: the library's own wall clock
    // times it.
    benchmark::RegisterBenchmark("drive", driveSpeed)->Iterations(5)->UseRealTime();
}

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags that it knows; whatever is left over ends the run before
    // anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    qx::registerAll();
    benchmark::RunSpecifiedBenchmarks();
}
