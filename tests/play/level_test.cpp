/*
 * Plays levels and checks their turning points: the intro, the stars, the win, the loss and the
 * continue after a loss. An ending is brought about by killing all mobs, by putting one on the
 * last row, or by idling until one breaks through. The tests then read the level's own state, the
 * overlays noted by the fake screens and the reports in the log. Many waits come in pairs, one
 * ending just before an event and one just after it, so changing one wait shifts the checks that
 * follow.
 */
#include <gtest/gtest.h>

#include "drive/level_hand.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/camera.hpp"
#include "play/field/bg_tile.hpp"
#include "play/level_fixture.hpp"
#include "play/staging/bonus_ingame.hpp"

namespace qx {
namespace {

using Overlays = std::vector<LevelOverlay>;

/// Plays a level of the catalogue until its first mob or its boss has come.
Level& startAndAwaitFoe(LevelFixture& game, std::string_view levelSetupId) {
    Level& level = game.startEntry(levelSetupId);
    // An EXPECT rather than an ASSERT, since the function has to return a level even when the time
    // runs out.
    EXPECT_TRUE(game.waitUntil([&] { return !level.mobs().mobsArray.empty() || level.boss().onField(); }, 120));
    return level;
}

/// Kills all that comes, until the level is won.
void winByForce(LevelFixture& game, Level& level) {
    // The condition does the work itself: each time it is asked, it kills the boss and the mobs
    // then on the field, and only then looks whether the level has ended. It is asked again until
    // no more come.
    const auto won = [&] {
        if (level.boss().isBoss && level.boss().onField()) level.boss().OnBossDied();
        while (!level.mobs().mobsArray.empty()) level.mobs().removeMob(level.mobs().mobsArray.back().get(), 0);
        return level.gameEnded;
    };
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
    ASSERT_TRUE(game.waitUntil(won, 900));
}

TEST(Intro, KeepsItsSchedule) {
    LevelSetupObject record = LevelFixture::plainRecord();
    record._enemies->push_back({.id = std::string(mob_id::basic(2))});
    record.startWithBlocks = {{0, 3, "red"}, {2, 3, "blue"}, {4, 3, "red"}};
    LevelFixture game;
    Level& level = game.start(record, bonus_id::kT2Hp03);
    const double start = game.engine().time().scaled;
    // Waits on from where the last call stopped. The events must therefore be asked for in the
    // order in which they happen, or an earlier one would be given too late a time.
    const auto timeOf = [&](const std::function<bool()>& event) {
        EXPECT_TRUE(game.waitUntil(event));
        return game.engine().time().scaled - start;
    };
    constexpr double kSlack = 0.06;
    // The first spawn comes 4.8 s later than the usual interval, which leaves room for the intro.
    EXPECT_NEAR(level.spawner().nextSpawnTime, level.spawner().fixedNextSpawnTime + 4.8, 1e-4);
    EXPECT_NEAR(timeOf([&] { return !level.scenery().pregame->activeSelf(); }), 2.85, kSlack);
    EXPECT_NEAR(timeOf([&] { return level.scenery().pregameBonus->object().activeSelf(); }), 3.4, kSlack);
    // All three starting blocks of the record are on the field.
    EXPECT_NEAR(timeOf([&] { return level.blocks().blocksArray.size() == 3; }), 5.55, kSlack);
    EXPECT_NEAR(timeOf([&] { return game.screens.bonusIconShown; }), 5.85, kSlack);
    EXPECT_NEAR(timeOf([&] { return level.queue().blockIn(2) != nullptr; }), 6.3, kSlack);
}

TEST(Level, PlaysABuiltInFieldWithoutARecord) {
    LevelFixture game;
    // No record has this id, so the level falls back on a built-in plan, seen below by its own id,
    // its six columns and its four blocks.
    progress().levelsArraySave[5].levelSetupId = "nowhere";
    Level& level = startAndAwaitFoe(game, "nowhere");
    EXPECT_EQ(level.plan().levelSetupId, "no_levelSetup");
    EXPECT_EQ(level.field().fieldNoLenX(), 6);
    EXPECT_EQ(level.blocks().blocksArray.size(), 4u);
}

TEST(Stars, ComeOneAtATimeAndPutTheNextTurnOff) {
    LevelFixture game;
    Level& level = game.startQuiet();
    ASSERT_EQ(level.plan().starsCollectTask, 3);
    // A round number, so that the delay caused by the star can be read off exactly.
    level.clock.turnTime = 100;
    level.stars().CollectStars(7, 0, 0);
    // Seven points at a task of 3 give one star, not two, and leave 7 - 3 = 4 in the count. The
    // star moves the turn from 100 to 101.
    EXPECT_EQ(level.stars().stars, 1);
    EXPECT_EQ(level.stars().collectedStars, 4);
    EXPECT_EQ(level.clock.turnTime, 101);
    // With the 4 left over, these eight points would pay for four stars, yet the total stands at
    // 3.
    for (int more = 0; more < 4; ++more) level.stars().CollectStars(2, 0, 0);
    EXPECT_EQ(level.stars().stars, 3);
    EXPECT_EQ(game.screens.stars, 0) << "the HUD waits for the flying stars";
    game.wait(2);
    EXPECT_EQ(game.screens.stars, 3);
}

TEST(LevelEnd, AWinIsReportedTwoSecondsLaterWithItsWindow) {
    const struct {
        const char* id;
        const char* report;
        LevelOverlay window;
    } cases[]{
        {"g4", "reportLevel stars=0", LevelOverlay::Win},
        {"boss1", "reportLevel stars=3", LevelOverlay::WinBoss},
        {"bowling02", "reportLevel stars=3", LevelOverlay::WinBowling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        LevelFixture game;
        // No stars are collected here. The ordinary level therefore reports 0, while the boss and
        // bowling levels report 3 for the win alone.
        winByForce(game, game.startEntry(c.id));
        // This wait and the next enclose the two seconds: nothing is reported at 1.9 s, and the
        // window is there at 2.1 s.
        game.wait(1.9);
        EXPECT_EQ(game.timesLogged(c.report), 0);
        game.wait(0.2);
        EXPECT_EQ(game.screens.overlays, Overlays{c.window});
        // Leaving after the window must not report the win a second time.
        progress().RemoveCurrentLevel();
        game.wait(3);
        EXPECT_EQ(game.timesLogged(c.report), 1);
    }
}

TEST(LevelEnd, LeavingRightAfterAWinKeepsTheWinAndTheLife) {
    LevelFixture game;
    progress().life = 2;
    winByForce(game, game.startEntry("g4"));
    // Still within the two seconds before the report. With the tweens killed as well, the win has
    // to be settled by the removal of the level and not by an animation that would have ended
    // later.
    game.wait(1);
    tween::killAll(game.engine());
    progress().RemoveCurrentLevel();
    EXPECT_TRUE(progress().levelsArraySave[GameManager::inst->currentLevelNo].completed);
    game.wait(3);
    // One more than the 2 set above.
    EXPECT_EQ(progress().life, 3);
    EXPECT_EQ(game.timesLogged("reportLevel stars=0"), 1);
}

TEST(LevelEnd, TwoMobsThroughAtOnceLoseTheLevelOnce) {
    LevelFixture game;
    Level& level = game.startQuiet();
    // Row 10 is the last of eleven, counted from 0, so both mobs break through in the next step.
    game.putMob(10, 0);
    game.putMob(10, 3);
    game.step();
    EXPECT_TRUE(level.gameEnded);
    // A loss is reported as -1 stars, and once for the two mobs together.
    EXPECT_EQ(game.timesLogged("reportLevel stars=-1"), 1);
    // The background comes first and the window follows three seconds after the loss, between the
    // checks at 2.9 s and 3.1 s.
    game.wait(2.9);
    EXPECT_EQ(game.screens.overlays, Overlays{LevelOverlay::LoseBg});
    game.wait(0.2);
    EXPECT_EQ(game.screens.overlays, (Overlays{LevelOverlay::LoseBg, LevelOverlay::Lose}));
    EXPECT_EQ(game.screens.stars, -1);
}

TEST(LevelEnd, NothingSpawnsOrMovesUpInTheFrameOfTheLossOrAfterIt) {
    LevelFixture game;
    Level& level = game.startQuiet();
    // A witness for the turn: if the field moved up, this block would leave row 8.
    const Block& loose = game.put(8, 2, "red");
    // The seventh turn and a spawn tick are both due in the frame in which the mob gets through.
    level.clock.turn = 6;
    // Equal to the present tick, so the turn is due now. The spawn is set the same way.
    level.clock.turnTime = level.clock.tik;
    level.spawner().nextSpawnTime = level.clock.tik;
    game.putMob(10, 0);
    game.step();
    ASSERT_TRUE(level.gameEnded);
    // The wait stands in the loop's increment, so the first pass checks the very frame of the loss
    // and the second the state five seconds later.
    for (int frame = 0; frame < 2; ++frame, game.wait(5)) {
        EXPECT_EQ(level.clock.turn, 6);
        EXPECT_EQ(level.spawner().globalTurn, 0);
        EXPECT_TRUE(level.mobs().mobsArray.empty());
        EXPECT_EQ(level.field().at(8, 2).statID, loose.id);
        EXPECT_EQ(game.timesHeard("moveup_snd"), 0);
    }
}

TEST(LevelEnd, ABlockInTheFingerAtTheEndGoesBackToItsSlot) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        LevelFixture game;
        Level& level = game.startQuiet();
        // A handle becomes empty when its block is gone, which is how the check further down can
        // tell that the block still exists.
        const Handle<Block> held = level.queue().blockIn(2);
        ASSERT_TRUE(held);
        // Read before the drag begins, as the place to which the block must return.
        const Vec2 slot = held->nowPosition;
        const Vec2 column = columnPixel(3);
        game.touch(TouchPhase::Began, game.engine().camera().worldToScreen(held->transform().position()));
        game.touch(TouchPhase::Moved, column + Vec2(20, 100));
        if (won) {
            // With no mobs on the field or to come, the due spawn tick ends the level as a win.
            level.spawner().enemiesCount = 0;
            level.spawner().nextSpawnTime = level.clock.tik;
        } else {
            game.putMob(10, 0);
        }
        game.step();
        ASSERT_TRUE(level.gameEnded);

        // The finger goes on as if nothing had happened and lets go over column 3, where the block
        // would otherwise land in row 9.
        game.touch(TouchPhase::Moved, column);
        game.touch(TouchPhase::Ended, column);
        game.wait(1);
        ASSERT_TRUE(held) << "it landed";
        EXPECT_EQ(held->transform().position(), slot);
        EXPECT_TRUE(level.field().at(9, 3).isEmpty());
        // Nor does a block picked up in the moments before the win's window land.
        if (won) {
            EXPECT_FALSE(dropBlock(game, 3, 3));
        }
        EXPECT_TRUE(level.field().at(9, 3).isEmpty());
        EXPECT_EQ(game.timesHeard("blockOnField_snd"), 0);
    }
}

TEST(LevelEnd, TheNextLevelStartsFromTheCameraAtRest) {
    LevelFixture game;
    // A copy, since starting the second level removes the first one.
    const FieldGeometry first = game.startEntry("g4").geometry();
    game.wait(0.2);
    // The breach sets the camera moving, and killing the tweens a moment later stops them before
    // they can bring it back. The next level must not take its geometry from such a camera.
    game.level().lines().breach(0);
    game.wait(0.1);
    tween::killAll(game.engine());

    const FieldGeometry second = game.startEntry("g4").geometry();
    EXPECT_EQ(second.fieldBlockSize, first.fieldBlockSize);
    EXPECT_EQ(second.origin(), first.origin());
    game.wait(3);
    EXPECT_EQ(game.engine().camera().orthographicSize, 10);
    EXPECT_EQ(game.engine().camera().transform().jolt.position, Vec2(0));
}

/// Loses by doing nothing, and continues from the lose window. Returns the kills at the loss.
int loseAndContinue(LevelFixture& game, Level& level) {
    // Two overlays mean that the background and then the window have come. The count starts at
    // zero with each level, so this serves for the first loss of a level only.
    EXPECT_TRUE(game.waitUntil([&] { return game.screens.overlays.size() == 2; }, 900));
    EXPECT_EQ(game.screens.overlays.back(), LevelOverlay::Lose);
    const int killed = level.mobs().enemiesKilled;
    level.untouchBlocksInQueue();
    level.ContinuePlay();
    EXPECT_FALSE(level.gameEnded);
    // Whatever the type of level, the stars, the mobs on the field and the queue are cleared by
    // the continue.
    EXPECT_EQ(level.stars().stars, 0);
    EXPECT_TRUE(level.mobs().mobsArray.empty());
    EXPECT_EQ(level.queue().blockIn(2), nullptr);
    EXPECT_EQ(game.gridFault(), "");
    return killed;
}

TEST(Continue, ANormalLevelStartsItsMobsAndJumpTilesOver) {
    LevelSetupObject record = LevelFixture::plainRecord();
    // x is the column and y the row, so this tile is `at(5, 1)` below.
    record.jumpBlocks = {{.x = 1, .y = 5, .openOnTurn = {5}}};
    LevelFixture game;
    Level& level = game.start(record);
    loseAndContinue(game, level);
    // An ordinary level begins anew: the clock, the spawns, the mobs to come and the kills shown
    // all return to their first values.
    EXPECT_EQ(level.clock.tik, 0);
    EXPECT_EQ(level.spawner().globalTurn, 0);
    EXPECT_EQ(level.spawner().enemiesCount, 24);
    EXPECT_EQ(game.screens.enemiesKilled, 0);
    // The tile is up at once after the continue and has sunk again 1.6 s later, when its cell can
    // be used.
    EXPECT_EQ(level.field().at(5, 1).stat, CellStat::Hole);
    game.wait(1.6);
    EXPECT_TRUE(level.field().at(5, 1).isEmpty());
    EXPECT_TRUE(dropBlock(game, 2, 0));

    winByForce(game, level);
    game.wait(2.1);
    EXPECT_EQ(game.screens.overlays.back(), LevelOverlay::Win);
}

TEST(Continue, BowlingGoesOnWhereItStood) {
    LevelFixture game;
    Level& level = game.startEntry("bowling02");
    const int killed = loseAndContinue(game, level);
    // Unlike in an ordinary level, the clock is not set back.
    EXPECT_GT(level.clock.tik, 0);
    // The mob that broke through has gone back to those still to come.
    EXPECT_GT(level.spawner().enemiesCount, level.plan().enemiesTotal - level.spawner().globalTurn);
    // Some mobs have already been spent, so the count has not been filled up to the total either.
    EXPECT_LT(level.spawner().enemiesCount, level.plan().enemiesTotal);
    EXPECT_EQ(game.screens.enemiesKilled, killed);
}

TEST(Continue, ABowlingLevelLostOnItsLastMobsIsNotWonByTheContinue) {
    LevelSetupObject record = LevelFixture::plainRecord();
    record.type = level_type::kBowling;
    LevelFixture game;
    Level& level = game.startQuiet(record);
    // All have come, so the spawn tick has long been due.
    level.spawner().enemiesCount = 0;
    level.spawner().nextSpawnTime = level.clock.tik - 5;
    // Both mobs stand in column 2, so the breach in row 10 sends both back, and the count goes
    // from 0 to 2.
    game.putMob(4, 2);
    game.putMob(10, 2);
    game.step();
    ASSERT_TRUE(level.gameEnded);
    EXPECT_EQ(level.spawner().enemiesCount, 2);

    loseAndContinue(game, level);
    // Both come again, which brings the count back to 0. Only then can killing them win the level,
    // with 2 kills shown.
    EXPECT_TRUE(game.waitUntil([&] { return level.mobs().mobsArray.size() == 2; }, 10));
    EXPECT_FALSE(level.gameEnded);
    EXPECT_EQ(level.spawner().enemiesCount, 0);
    winByForce(game, level);
    EXPECT_EQ(game.screens.enemiesKilled, 2);
}

TEST(Continue, AFreshBossComesAfterOneTickOfTwoDigits) {
    LevelFixture game;
    Level& level = game.startEntry("boss5");
    loseAndContinue(game, level);
    const float interval = level.spawner().fixedNextSpawnTime;
    // The checks follow the spawn interval: the counter reads 01 just after one interval, the boss
    // is still missing 0.1 s before one and a half, and it is there 0.1 s after.
    game.wait(interval + 0.1);
    ASSERT_TRUE(level.boss().bossHpBarInst);
    EXPECT_EQ(level.boss().bossHpBarInst->countText->get<Label>()->text(), "01");
    game.wait(0.5 * interval - 0.2);
    EXPECT_EQ(level.boss().onField(), nullptr);
    game.wait(0.2);
    ASSERT_NE(level.boss().onField(), nullptr);
    // It begins from its first step and does not take up that of the boss before the loss.
    EXPECT_EQ(level.boss().onField()->currentStep, 0);
}

TEST(Continue, ABossBeatenBeforeTheLossStaysBeaten) {
    for (const bool mobsLeft : {false, true}) {
        SCOPED_TRACE(mobsLeft ? "its mobs outlive the strike" : "the strike takes its mobs");
        LevelFixture game;
        Level& level = startAndAwaitFoe(game, "boss1");
        // By its third step the boss has brought mobs of its own, which the test needs alive when
        // the boss dies.
        ASSERT_TRUE(game.waitUntil([&] { return level.boss().onField()->currentStep >= 3; }, 30));
        level.boss().OnBossDied();
        ASSERT_FALSE(level.mobs().mobsArray.empty());
        // With this much life they survive the strike of the continue. Otherwise it clears the
        // field.
        if (mobsLeft)
            for (const Handle<Enemy>& mob : level.mobs().mobsArray) mob->setMaxLife(1000);
        // One like those that it left gets through.
        game.putMob(level.field().queueRow(), 0);
        game.step();
        ASSERT_TRUE(level.gameEnded);
        ASSERT_TRUE(game.waitUntil([&] { return game.screens.overlays.size() == 2; }, 10));

        // Called directly, because `loseAndContinue` expects an empty field afterwards, which does
        // not hold when the mobs survive.
        level.ContinuePlay();
        // The level no longer counts as having a boss to come, and no other mobs are due, so all
        // that stands before the win is what is left on the field.
        EXPECT_FALSE(level.boss().isBoss);
        EXPECT_EQ(level.spawner().enemiesCount, 0);
        EXPECT_EQ(level.mobs().mobsArray.empty(), !mobsLeft);
        game.wait(4);
        EXPECT_EQ(level.boss().onField(), nullptr);
        EXPECT_FALSE(level.boss().bossHpBarInst);
        EXPECT_EQ(level.gameEnded, !mobsLeft) << "won once the mobs are gone, and not before";
        if (mobsLeft) winByForce(game, level);
        game.wait(2.1);
        // Still the window and the three stars of a boss level, although `isBoss` is false by now.
        EXPECT_EQ(game.screens.overlays.back(), LevelOverlay::WinBoss);
        EXPECT_EQ(game.timesLogged("reportLevel stars=3"), 1);
    }
}

}  // namespace
}  // namespace qx
