#include "monkey/way_out.hpp"

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/level.hpp"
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

}  // namespace
}  // namespace qx
