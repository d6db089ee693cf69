#include "monkey/way_out.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "monkey/watchdog.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/landing.hpp"
#include "play/level.hpp"
#include "play/level_parts.hpp"
#include "play/staging/tutorial.hpp"

namespace qx {
namespace {

// The second lesson takes one slot on one line at each step, one pair of twenty. The proof that the monkey is in no
// dead end plays it on a patience of its own, and a blind hand ran out of it there.
TEST(WayOut, ItsDropsFindTheOneMoveThatEachStepOfTheSecondLessonTakes) {
    for (const std::uint64_t seed : {1u, 5010u, 77u}) {
        Driver game({.seed = seed});
        Random random(seed);
        Level& level = startLevel(game, 1);
        const auto canLift = [&] {
            for (int slot = 1; slot <= 4; ++slot)
                if (const Block* block = level.queue().blockIn(slot); block && block->touchable) return true;
            return false;
        };
        for (int tries = 0; tries < 40 && level.tutorial().tutorialPhase != 23; ++tries) {
            game.wait(0.3);
            if (!tapBackToPlay(game) && canLift()) {
                EXPECT_TRUE(dropWhereItLands(game, random)) << "seed " << seed;
            }
        }
        EXPECT_EQ(level.tutorial().tutorialPhase, 23) << "seed " << seed;
    }
}

/// The second boss, come onto a field that is full from each stop row down, so that no line takes a block. No two
/// neighbours share a colour, so nothing merges, and each block holds the boss up for five bites.
Level& fullFieldUnderABoss(Driver& game) {
    constexpr int kSecondBoss = 8;
    constexpr std::string_view kColours[]{"blue", "red", "green", "yellow"};
    Level& level = startLevel(game, kSecondBoss);
    EXPECT_TRUE(game.waitUntil([&] { return level.boss().onField() != nullptr; }, 120));
    const Field& field = level.field();
    for (int column = 0; column < field.fieldNoLenX(); ++column)
        for (int row = std::max(field.line(column).stopAt, 0); row < field.queueRow(); ++row)
            if (field.at(row, column).isEmpty())
                level.blocks().addNewBlock(column, row, kColours[(row + 2 * column) % 4], FieldBlocks::kNewOrder,
                                           false);
    for (const Handle<Block>& block : level.blocks().blocksArray) block->setMaxLife(25);
    for (int column = 0; column < field.fieldNoLenX(); ++column) EXPECT_FALSE(acceptsBlock(field, column));
    return level;
}

// Until the boss has eaten its way down such a field to the end of its path, and that takes longer than the proof's
// patience for a drop, no block can land. A player waits for the loss, and so does the proof; but a full field on
// which nothing moves is still a dead end.
TEST(WayOut, ItWaitsOnAFullFieldAsLongAsTheLevelMovesOn) {
    for (const std::uint64_t seed : {3u, 45014u}) {
        Driver game({.seed = seed});
        Random random(seed);
        fullFieldUnderABoss(game);
        EXPECT_NO_THROW(proveWayOut(game, random)) << "seed " << seed;
    }

    Driver game({.seed = 3});
    Random random(3);
    fullFieldUnderABoss(game).hold();
    EXPECT_THROW(proveWayOut(game, random), Fault);
}

}  // namespace
}  // namespace qx
