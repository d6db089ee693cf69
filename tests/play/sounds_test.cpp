// What play asks to be heard. The ids are spelled out, as they reach the mixer.

#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "drive/level_hand.hpp"
#include "play/combat/balls.hpp"
#include "play/field/move_up.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

// The fixture's sounds list keeps order and repeats. The tests here mostly compare it as a set, so
// it matters which sounds were heard but not how often.
class PlaySounds : public testing::Test, protected LevelFixture {
protected:
    using Sounds = std::set<std::string>;

    /// All that is heard in so many seconds, and since the last time of asking.
    Sounds heardIn(double seconds) {
        // The list is cleared after the wait and not before it, so a sound made by the cause
        // itself, ahead of the first frame, still counts.
        wait(seconds);
        Sounds heard(sounds.begin(), sounds.end());
        sounds.clear();
        return heard;
    }
};

TEST_F(PlaySounds, EachEventOnTheFieldHasItsOwn) {
    const struct {
        const char* event;
        std::function<void(Level&)> cause;
        Sounds heard;
    } cases[]{
        {"drop", [&](Level&) { dropBlock(*this, 2, 0); }, {"blockOnField_snd"}},
        {"merge",
         [&](Level&) {
             // Three reds in column 0, one above the other, are enough for a merge, so its sound
             // joins that of the blocks landing.
             for (const int row : {3, 4, 5}) put(row, 0, "red");
         },
         {"blockOnField_snd", "match3_snd"}},
        {"bomb",
         [&](Level&) {
             // A life of 1 leaves the block no chance to outlast the bomb in the cell above it.
             put(4, 0, "red").setLife(1);
             putMob(3, 0).attackType = attack_type::kBomb;
         },
         {"blockOnField_snd", "exp", "smallDamage_snd", "enemy_snd"}},
        {"move-up", moveAllUp, {"moveup_snd"}},
        {"hole", [](Level& level) { level.tiles().OpenTile({.x = 1, .y = 5}, true); }, {"jump"}},
        {"loss", [&](Level&) { putMob(10, 0); }, {"loseLine", "enemy_snd"}},
        {"continue", &Level::ContinuePlay, {"ingame_music", "playAgain"}},
    };
    for (const auto& each : cases) {
        // Each case gets a new level, started before its cause runs, so nothing on the field
        // carries over from the case before.
        each.cause(startQuiet());
        EXPECT_EQ(heardIn(3), each.heard) << each.event;
    }
}

TEST_F(PlaySounds, EveryTowerIsHeardToShootAndToHit) {
    // The first name is the colour and the second the shot. They mostly agree, but black fires
    // with the sound of blue and still hits with its own, and both super kinds share one shot.
    const std::pair<std::string, std::string> shots[]{
        {"blue", "blue"}, {"red", "red"},    {"green", "green"}, {"yellow", "yellow"},   {"purple", "purple"},
        {"grey", "grey"}, {"black", "blue"}, {"star", "super"},  {"superTower", "super"}};
    LevelSetupObject record = plainRecord();
    record._blocks.reset();
    for (const auto& [color, shot] : shots) {
        startQuiet(record);
        // The super kinds are put by their bare names, the others as first-level towers, so red
        // becomes "tower1_red".
        Block& tower = put(7, 2, shot == "super" ? color : "tower1_" + color);
        // The tower's counter starts at its full fire rate, so that a shot falls within the single
        // second listened to.
        tower.tik = tower.fireRate;
        putStillMob(6, 2, 100);
        EXPECT_EQ(heardIn(1), (Sounds{"blockOnField_snd", "tower_" + shot, "towerHit_" + color}));
    }
}

TEST_F(PlaySounds, TheIntroAndTheBossCountDownAloud) {
    start(plainRecord(), bonus_id::kT1Color);
    EXPECT_EQ(heardIn(4), (Sounds{"startGame", "bonusIngame"}));

    const Level& level = startEntry("boss1");
    // Stops six ticks short of the boss, so that the clearing below drops all earlier sounds and
    // leaves just the countdown.
    ASSERT_TRUE(waitUntil([&] { return level.boss().bossETS.startingFromTurn - level.spawner().globalTurn == 6; }, 90));
    sounds.clear();
    ASSERT_TRUE(waitUntil([&] { return level.boss().onField() != nullptr; }, 30));
    // Field moves fall between the ticks of the clock and are no part of the countdown.
    std::erase(sounds, "moveup_snd");
    // Here order and repeats do matter, so the raw list is compared instead of a set.
    EXPECT_THAT(sounds, testing::ElementsAre("clock2", "clock1", "clock0", "clock1", "clock0", "clock1", "wind"));
}

TEST_F(PlaySounds, BallsRollAndBurst) {
    const std::pair<std::string_view, Sounds> cases[]{
        {ball_id::kRed, {"bowling", "smallDamage_snd", "exp"}},
        {ball_id::kYellow, {"bowling", "smallDamage_snd", "towerHit_ball_yellow", "tower_super"}}};
    LevelSetupObject record = plainRecord();
    record.type = level_type::kBowling;
    record._blocks = {{"ball_red", "ball_yellow"}};
    record._enemies->front().maxHp = 100;
    record.lines = {{true, -1}, {}, {}, {}, {}};
    for (const auto& [color, heard] : cases) {
        Level& level = startQuiet(record);
        level.spawner().spawnMob();
        addNewBall(level, 0, color);
        EXPECT_EQ(heardIn(3), heard) << color;
    }
}

}  // namespace
}  // namespace qx
