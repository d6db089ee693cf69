// The budgets that can be counted rather than timed. A program of its own, since it replaces operator new.

#include <cstdlib>
#include <tuple>

#include <gtest/gtest.h>

#include "bench/busy_scenes.hpp"
#include "drive/driver.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/tweener.hpp"

namespace {

std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace qx {
namespace {

/// Changes whenever an object, a component, a tween, a routine, a sound or a log line is made.
auto everythingMade(const Driver& driver) {
    const Engine& engine = driver.engine();
    return std::tuple(engine.scene().madeCount(), engine.tweener().madeCount(), engine.scheduler().madeCount(),
                      driver.sounds.size(), driver.logLines.size());
}

TEST(FrameBudget, ABusySceneTakesFewDrawCallsAndAllocatesOnlyToMakeSomething) {
    for (const BusyScene& scene : busyScenes()) {
        SCOPED_TRACE(scene.name);
        Driver driver;
        scene.stage(driver);
        DrawList list;
        std::array<float, 2 * Mixer::kSampleRate / Engine::kStepsPerSecond> samples{};
        int quietFrames = 0;
        std::vector<int> wastefulFrames;
        for (int frame = 0; frame < 30 * Engine::kStepsPerSecond && scene.play(driver); ++frame) {
            const auto madeBefore = everythingMade(driver);
            const std::size_t allocationsBefore = allocations;
            driver.step();
            driver.engine().draw(list);
            driver.engine().mixer().mix(samples);
            const bool allocated = allocations != allocationsBefore;

            ASSERT_LE(list.batches().size(), 12u);
            // Staging drew and mixed nothing, which leaves the first frame some catching up.
            if (frame == 0 || everythingMade(driver) != madeBefore) continue;
            ++quietFrames;
            if (allocated) wastefulFrames.push_back(frame);
        }
        EXPECT_GT(quietFrames, 100);
        EXPECT_EQ(wastefulFrames, std::vector<int>());
    }
}

// If this fails, the cover shows a drawing that assets/sprites/cover/borrowed.txt lacks.
TEST(FrameBudget, TheCoverLoadsOnlyItsOwnPageAndTheFonts) {
    Driver driver;
    DrawList list;
    std::bitset<Batch::kMostPages> pages;
    for (int frame = 0; frame < 10 * Engine::kStepsPerSecond; ++frame) {
        driver.engine().draw(list);
        for (const Batch& batch : list.batches()) pages |= batch.pages;
        driver.step();
    }
    EXPECT_EQ(pages.count(), 2u) << pages;
}

}  // namespace
}  // namespace qx
