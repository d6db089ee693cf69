/*
 * Bowls balls up column 2 at mobs set out like pins and compares the life each mob is left with. A
 * pin is a spawned mob moved to its place, because the spawner supplies the box that a ball
 * collides with. Each case starts a fresh alley, sets its pins, bowls and waits for the ball to
 * vanish before it reads any result.
 */
#include "play/combat/balls.hpp"

#include <gmock/gmock.h>

#include "play/field/bg_tile.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

struct Pin {
    int row;
    int column;
    float life;
    float lifeAfter;  ///< 0 for a mob that dies.
};

class Balls : public testing::Test, protected LevelFixture {
protected:
    /// Mobs come from the spawner, which gives them the boxes that balls meet.
    Enemy& putPin(const Pin& pin) {
        level().spawner().spawnMob();
        Enemy& mob = *level().mobs().mobsArray.back();
        // The spawned mob is still being moved into the field; a tween left running would pull it
        // off its pin.
        tween::kill(mob.transform());
        // The spawn cell is given up first, or the same id would hold two cells of the grid.
        level().field().vacate(mob.id);
        level().field().put(pin.row, pin.column, CellStat::Mob, mob.id);
        mob.transform().setPosition(level().geometry().returnPosition(pin.row, pin.column));
        // The next move is put off beyond the length of any test, so a pin stays where it was set.
        mob.moveRate = 1e9f;
        mob.setMaxLife(pin.life);
        return mob;
    }

    void startAlley(std::vector<jumpBlocksOptions> jumpBlocks = {}) {
        LevelSetupObject record = plainRecord();
        record.type = level_type::kBowling;
        // Five open lines with a stop row of -1, which means no stop row.
        record.lines.assign(5, {true, -1});
        record._blocks.emplace(ball_id::kEvery.begin(), ball_id::kEvery.end());
        record.jumpBlocks = std::move(jumpBlocks);
        startQuiet(record);
    }

    /// Up column 2, until the ball is gone.
    void bowl(std::string_view color) {
        addNewBall(level(), 2, color);
        // The new ball is the youngest child of the level. The handle turns false once the ball is
        // destroyed, and that ends the wait below.
        const Handle<Object> ball = level().object().children().back();
        ASSERT_TRUE(waitUntil([&] { return !ball; }, 3.4));
        wait(0.4);
    }
};

TEST_F(Balls, EachColourStrikesInItsOwnWay) {
    struct Case {
        const char* what;
        std::string_view color;
        std::vector<Pin> pins;
    };
    // Blue takes 18 from each mob it meets: 10 and 18 die, 30 is left with 12 and ends the roll,
    // so the mob behind keeps its 10. Red's burst takes 18 from the neighbours, 30 to 12, but does
    // not reach two cells away.
    const Case cases[]{
        {"blue rolls on through what it kills",
         ball_id::kBlue,
         {{8, 2, 10, 0}, {7, 2, 18, 0}, {4, 2, 30, 12}, {3, 2, 10, 10}, {7, 1, 10, 10}}},
        {"blue rolls off the field", ball_id::kBlue, {{0, 2, 10, 0}}},
        {"green stops at the first mob", ball_id::kGreen, {{8, 2, 10, 0}, {7, 2, 10, 10}}},
        {"red bursts", ball_id::kRed, {{7, 2, 30, 0}, {7, 3, 30, 12}, {6, 2, 30, 12}, {7, 0, 30, 30}, {5, 2, 30, 30}}},
        {"yellow stays on a mob that survives", ball_id::kYellow, {{7, 2, 80, 2}, {7, 3, 10, 10}}},
        {"yellow runs out of mobs", ball_id::kYellow, {{7, 2, 60, 0}}},
        {"yellow leaps on from the dead",
         ball_id::kYellow,
         {{7, 2, 10, 0}, {7, 4, 10, 10}, {6, 1, 28, 0}, {4, 0, 20, 0}, {2, 0, 30, 18}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        startAlley();
        std::vector<Handle<Enemy>> mobs;
        for (const Pin& pin : each.pins) mobs.emplace_back(putPin(pin));
        bowl(each.color);

        int dead = 0;
        for (std::size_t i = 0; i < mobs.size(); ++i) {
            // A dead mob's handle is false and counts as life 0, which is how the table writes it.
            EXPECT_EQ(mobs[i] ? mobs[i]->life() : 0, each.pins[i].lifeAfter) << "mob " << i;
            dead += !mobs[i];
        }
        EXPECT_EQ(screens.enemiesKilled, dead);
        EXPECT_EQ(gridFault(), "");
    }
}

TEST_F(Balls, AnOpenJumpTileSwallowsABallAndAClosedOneLetsItPass) {
    startAlley({{.x = 2, .y = 6}});
    const Enemy& mob = putPin({5, 2, 100, 0});
    bowl(ball_id::kRed);
    // The ball passed the closed tile on row 6 and took 36 from the mob behind it. The second ball
    // must leave this number as it is.
    EXPECT_EQ(mob.life(), 64);

    level().tiles().tileAt(6, 2).DoOpen();
    bowl(ball_id::kRed);
    EXPECT_EQ(mob.life(), 64);
}

TEST_F(Balls, BallsInTheQueueStrikeNothing) {
    startAlley();
    Enemy& mob = putPin({8, 2, 100, 0});
    // The body alone is moved onto a queue slot, where a waiting ball touches it; the grid still
    // has the mob on row 8.
    mob.transform().setPosition(level().geometry().slotPosition(3));
    wait(0.5);
    EXPECT_EQ(mob.life(), 100);
}

}  // namespace
}  // namespace qx
