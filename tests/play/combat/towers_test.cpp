/*
 * Fires one tower of each colour at mobs that stand still, and checks whom it hits, when, and what
 * happens if the target moves or dies. The tower is ready from its first frame with a damage of 1,
 * so a mob's wound equals the number of hits it took. Shots are counted through the level's
 * children while they fly. The last test asks for the choice of boss segments directly, with no
 * level at all.
 */
#include <set>

#include <gmock/gmock.h>

#include "play/combat/shot_kinds.hpp"
#include "play/level_fixture.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

constexpr float kLife = 100;

class Towers : public testing::Test, protected LevelFixture {
protected:
    /// A fresh level with a tower in row 7, column 2. It has a range of 3, deals 1, and fires in the next frame and
    /// again 2 s later.
    Block& startWithTower(const std::string& color) {
        LevelSetupObject record = plainRecord();
        record._blocks = {{"blue", "red", "green", "yellow", "purple", "grey", "black"}};
        startQuiet(record);
        Block& tower = put(7, 2, color == "star" || color == "superTower" ? color : "tower1_" + color);
        tower.fireRadius = 3;
        tower.fireDamage = 1;
        // A tik equal to the rate means the tower is due, so it fires in the next frame and starts
        // a new 2 s wait.
        tower.tik = tower.fireRate = 2;
        return tower;
    }

    // The wounds come in the order in which the mobs were added. A removed mob drops out of the
    // list instead of showing as 100.
    std::vector<float> wounds() const {
        std::vector<float> taken;
        for (const auto& mob : level().mobs().mobsArray) taken.push_back(kLife - mob->life());
        return taken;
    }
    long bullets() const {
        const auto& children = level().object().children();
        return std::count_if(children.begin(), children.end(),
                             [](const Object* child) { return child->name.starts_with("shot "); });
    }
};

TEST_F(Towers, EachColourTakesItsOwnTargets) {
    struct Case {
        std::string color;
        long bullets;
        std::vector<float> wounds;
    };
    // The wounds follow the order of the mobs below. Blue picks the oldest mob in range, not the
    // nearest. Star sends one bullet, but its burst also reaches the mob one row below. Green
    // wounds everything in range with a single shot, while purple needs a bullet for each mob.
    const Case cases[]{
        {"blue", 1, {0, 1, 0, 0, 0}},   {"black", 1, {0, 1, 0, 0, 0}}, {"red", 1, {0, 1, 0, 0, 0}},
        {"yellow", 1, {0, 1, 0, 0, 0}}, {"grey", 3, {0, 1, 1, 1, 0}},  {"green", 1, {0, 1, 1, 1, 1}},
        {"purple", 4, {0, 1, 1, 1, 1}}, {"star", 1, {0, 1, 1, 0, 0}},  {"superTower", 4, {0, 1, 1, 1, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.color);
        startWithTower(each.color);
        // Out of range; exactly in range; below that one; and the two nearest, which are the youngest.
        for (const auto& [row, column] : {std::pair(0, 2), {4, 2}, {5, 2}, {7, 1}, {7, 3}})
            putStillMob(row, column, kLife);
        step();
        EXPECT_EQ(bullets(), each.bullets);
        level().gamePaused = true;  // No second firing.
        // Shots already in the air fly on through the pause, so after 3 s they have landed and
        // none is left.
        wait(3);
        EXPECT_EQ(wounds(), each.wounds);
        EXPECT_EQ(bullets(), 0);
    }
}

TEST_F(Towers, EachColourHitsAfterItsOwnTime) {
    startQuiet();
    // Blue's time depends on the distance: the mob is three cells away and the shot covers 6 units
    // a second.
    const double lobbed = 3 * level().geometry().fieldBlockSize / 6;
    const std::pair<std::string, double> cases[]{{"red", 2},       {"grey", 0.2},       {"yellow", 0.2}, {"green", 0.3},
                                                 {"purple", 0.15}, {"superTower", 0.1}, {"blue", lobbed}};
    for (const auto& [color, time] : cases) {
        startWithTower(color);
        const Enemy& mob = putStillMob(4, 2, kLife);
        const double start = engine().time().scaled;
        ASSERT_TRUE(waitUntil([&] { return mob.life() < kLife; })) << color;
        EXPECT_NEAR(engine().time().scaled - start, time, 0.04) << color;
    }
}

TEST_F(Towers, AGreyVolleysSpareRoundsFollowAtTheLastMobWhileTheTowerStands) {
    startWithTower("grey");
    putStillMob(5, 2, kLife);
    // The three rounds of a volley land one after another on a lone mob. The fourth check, at 1.2
    // s, comes before the next firing at 2 s, so the total stays 3.
    for (const float total : {1.f, 2.f, 3.f, 3.f}) {
        wait(0.3);
        EXPECT_THAT(wounds(), ElementsAre(total));
    }

    startWithTower("grey");
    putStillMob(5, 2, kLife);
    putStillMob(5, 3, kLife);
    wait(0.7);
    EXPECT_THAT(wounds(), ElementsAre(1, 1));
    wait(0.2);
    // With two mobs and three rounds, the spare round goes to the last mob.
    EXPECT_THAT(wounds(), ElementsAre(1, 2));

    Block& doomed = startWithTower("grey");
    putStillMob(5, 2, kLife);
    step();
    // The first round is already flying when the tower goes, and the two that were to follow are
    // never fired.
    level().blocks().removeBlock(&doomed);
    wait(1);
    EXPECT_THAT(wounds(), ElementsAre(1)) << "only the round in the air lands";
}

TEST_F(Towers, OnlyLobbedShotsMissAMobThatHasMovedAway) {
    for (const auto& [color, wound] : {std::pair("blue", 0.f), {"star", 0.f}, {"purple", 1.f}, {"yellow", 1.f}}) {
        startWithTower(color);
        Enemy& mob = putStillMob(4, 2, kLife);
        step();
        // The body moves two columns away while the shot is in the air. Blue and star come down on
        // the old spot, but purple and yellow follow the mob.
        mob.transform().setPosition(level().geometry().returnPosition(4, 4));
        // The wait stays under the 2 s fire rate, so a second firing cannot blur the result.
        wait(1.5);
        EXPECT_THAT(wounds(), ElementsAre(wound)) << color;
    }
}

TEST_F(Towers, AFiringAtNothingIsSpentAndAShotAtTheDeadOnlyVanishes) {
    startWithTower("blue");
    // The tower fires here with no mob to aim at and still has to wait its full 2 s. Nothing is in
    // the air at 1.9 s, and one bullet is at 2.1 s.
    step();
    Enemy& mob = putStillMob(4, 2, kLife);
    wait(1.9);
    EXPECT_EQ(bullets(), 0);
    wait(0.2);
    ASSERT_EQ(bullets(), 1);
    level().mobs().removeMob(&mob, 0);
    wait(1);
    EXPECT_EQ(bullets(), 0);
    // The kill comes from removeMob; the bullet that arrives later must not add another.
    EXPECT_EQ(level().mobs().enemiesKilled, 1);
}

TEST(TowerTargets, EachColourTakesItsOwnSegmentsOfTheBoss) {
    Random random(1);
    const auto shot = [&random](std::string_view color, std::size_t inRange) {
        // The range is half open: with four segments red takes the first as (0, 1) and grey the
        // last as (3, 4). With none in range the result is the empty (0, 0).
        const IndexRange range = segmentsShot(shotKindOf(color).segments, inRange, random);
        return std::pair<int, int>(range.begin, range.end);
    };
    EXPECT_EQ(shot("red", 4), std::pair(0, 1));
    EXPECT_EQ(shot("grey", 4), std::pair(3, 4));
    EXPECT_EQ(shot("grey", 0), std::pair(0, 0));
    for (const char* color : {"green", "purple", "superTower"}) EXPECT_EQ(shot(color, 4), std::pair(0, 4));
    for (const char* color : {"blue", "yellow", "black", "star"}) {
        std::set<std::pair<int, int>> seen;
        // The set merges repeated draws, so two entries mean that both segments turned up and
        // nothing else did. The fixed seed makes the 30 draws repeatable.
        for (int i = 0; i < 30; ++i) seen.insert(shot(color, 2));
        EXPECT_THAT(seen, ElementsAre(std::pair(0, 1), std::pair(1, 2))) << color;
    }
}

}  // namespace
}  // namespace qx
