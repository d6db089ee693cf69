/*
 * Checks the map screens twice: first the bare layout, for the distances between buttons and from
 * boss buttons to the road, then the running game, for whether each level's button takes a tap on
 * a tall and on a wide screen.
 */
#include "scene/map/map_layout.hpp"

#include "meta/map/map_fixture.hpp"

namespace qx {
namespace {

TEST(MapLayout, GivesEveryEntryRoomOfItsOwnOnTheNarrowestScreen) {
    const std::vector<LevelStat> levels = newLevelTable();
    int next = 0;
    for (const int mapNo : {1, 2}) {
        const MapLayout map = layOutMap(mapNo, levels);
        for (const ButtonPlace& button : map.buttons) {
            // The count runs on from the first map into the second, so together with the final
            // check no level is left out or placed twice.
            EXPECT_EQ(button.idNo, next++);
            EXPECT_LT(std::abs(button.at.x), 400) << button.idNo;
            for (const ButtonPlace& other : map.buttons) {
                // Buttons come in rising order, so stopping here compares each pair once.
                if (other.idNo >= button.idNo) break;
                EXPECT_GT(distance(button.at, other.at), 210) << button.idNo << " and " << other.idNo;
            }
            if (!levels[button.idNo].isBoss()) continue;
            for (const Stretch& stretch : map.stretches)
                for (const Vec2 point : stretch.road) EXPECT_GT(distance(point, button.at), 170) << button.idNo;
        }
    }
    EXPECT_EQ(next, kLevelCount);
}

TEST(MapLayout, EveryButtonCanBeReachedOnEveryScreen) {
    for (const Vec2 size : {Vec2(720, 1680), Vec2(960, 1280)}) {
        MapGame play({.size = size, .notch = {.top = 60, .bottom = 30}});
        for (LevelStat& entry : progress().levelsArraySave) entry.locked = false;
        progress().levelsArraySave[kFirstBoss].completed = true;  // Brings the shop button.
        for (int no = 0; no < kLevelCount; ++no) {
            // Turns to the map that holds the next buttons before they are tried.
            if (no == 0 || no == kFirstLevelOfSecondMap) play.ui().ShowAdditionalMap(no == 0 ? 1 : 2);
            EXPECT_EQ(play.canTap("TaskOnClick:" + std::to_string(no)), no != kFirstBoss) << no;
        }
    }
}

}  // namespace
}  // namespace qx
