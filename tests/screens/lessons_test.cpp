#include "drive/level_hand.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/staging/tutorial.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kTutorial1 = 0;
constexpr int kTutorial2 = 1;
constexpr int kG1 = 2;

/// The teaching levels played in the real scene, by touches.
class Lessons : public testing::Test {
protected:
    Level& level() const { return *currentLevel(); }
    int phase() const { return level().tutorial().tutorialPhase; }

    std::vector<int> touchableSlots() const {
        std::vector<int> slots;
        for (int slot = 1; slot <= BlockQueue::kLastSlot; ++slot)
            if (const Block* block = level().queue().blockIn(slot); block && block->touchable) slots.push_back(slot);
        return slots;
    }

    void drop(int slot, int column) {
        ASSERT_TRUE(app.waitUntil([&] { return level().queue().blockIn(slot) && touchable(slot); }, 60))
            << "slot " << slot << " in phase " << phase();
        ASSERT_TRUE(dropBlock(app, slot, column)) << "slot " << slot << " on line " << column;
    }

    void awaitPanel() {
        ASSERT_TRUE(app.waitUntil([&] { return app.canTap("HideTutorialIngame"); }, 60))
            << "a panel in phase " << phase();
    }

    void close() { app.tap("HideTutorialIngame"); }

    /// The pause button, and the close button of the pause window.
    void pauseAndResume() {
        app.tap("pause:true");
        app.tap("OnCloseClick");
    }

    GameOnCover app;

private:
    bool touchable(int slot) const { return level().queue().blockIn(slot)->touchable; }
};

// A step that locks the queue shows its panel a moment later. A pause in that moment, or while the panel is up, must
// not let the player drop ahead of it, and closing the panel opens just the slots that the step allows.
TEST_F(Lessons, APauseOpensNoSlotThatTheScriptHasLocked) {
    const auto pauseThrough = [&](std::vector<int> opened) {
        SCOPED_TRACE("phase " + std::to_string(phase()));
        app.wait(0.1);
        pauseAndResume();
        EXPECT_THAT(touchableSlots(), IsEmpty()) << "before the panel";
        awaitPanel();
        pauseAndResume();
        EXPECT_THAT(touchableSlots(), IsEmpty()) << "under the panel";
        close();
        EXPECT_THAT(touchableSlots(), ElementsAreArray(opened)) << "once it is closed";
    };

    app.startLevel(kTutorial1);
    drop(3, 2);
    pauseThrough({2, 4});
    drop(2, 2);
    drop(4, 2);
    awaitPanel();
    close();
    awaitPanel();  // the mob reaches the strong block
    close();
    awaitPanel();
    close();
    drop(2, 2);
    ASSERT_EQ(phase(), 6);
    pauseThrough({3, 4});

    app.startLevel(kTutorial2);
    ASSERT_TRUE(app.waitUntil([&] { return level().queue().blockIn(3) != nullptr; }));
    pauseThrough({3});
    drop(3, 2);
    pauseThrough({2});
    drop(2, 1);
    pauseThrough({4});
    drop(4, 3);
    EXPECT_EQ(phase(), 23);
}

// g1's panel asks for a blue dropped under the red of the blue, red, blue start row. At a beginner's pace a blue is
// offered, and neither a move-up nor a mob has changed the row when the blue comes, nor does a move-up break the row
// that the push has just made.
TEST(PushLesson, WorksAtAnyPace) {
    const auto level = []() -> Level& { return *currentLevel(); };
    const auto cellColor = [&](int row, int column) -> std::string {
        const Block* block = level().blocks().at(row, column);
        return block ? std::string(block->type) + " " + std::string(block->color) : "-";
    };
    for (const double pace : {0.5, 4.0, 8.0, 10.0, 12.0, 15.0}) {
        for (const bool pauses : {false, true}) {
            for (const std::uint64_t seed : {8u, 11u, 13u}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(pace) + " s an action" +
                             (pauses ? ", with a pause" : ""));
                GameOnCover game({.seed = seed});
                game.startLevel(kG1);
                ASSERT_TRUE(game.waitUntil([&] { return level().gamePaused; }));
                game.wait(pace);
                game.tap("HideTutorialIngame");
                game.wait(pace);
                if (pauses) {
                    game.tap("pause:true");
                    game.wait(pace);
                    game.tap("OnCloseClick");
                }
                EXPECT_EQ(cellColor(5, 1) + ", " + cellColor(5, 2) + ", " + cellColor(5, 3),
                          "normal blue, normal red, normal blue");
                int blue = 0;
                for (int slot = BlockQueue::kFirstColorSlot; slot <= BlockQueue::kLastSlot && !blue; ++slot)
                    if (const Block* block = level().queue().blockIn(slot); block && block->color == "blue")
                        blue = slot;
                if (!blue) {
                    ADD_FAILURE() << "no blue in the queue";
                    continue;
                }
                EXPECT_TRUE(dropBlock(game, blue, 2));
                game.wait(3);
                EXPECT_EQ(cellColor(4, 2), "normal red");
                EXPECT_EQ(cellColor(5, 2), "tower1 blue");
            }
        }
    }
}

}  // namespace
}  // namespace qx
