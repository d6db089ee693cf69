/*
 * Opens the level map in various states of progress and checks what it shows, where it scrolls to
 * and what can be tapped. Progress is built up by winning entries, then the map is opened or
 * returned to, and buttons, markers and sounds are examined. The last tests work by geometry: they
 * take the drawn rectangles of level buttons and of the fixed controls and require that these do
 * not overlap, on several screen sizes.
 */
#include "meta/map/map_fixture.hpp"
#include "screens/widgets/show_popup.hpp"

namespace qx {
namespace {

TEST(MapOpening, AWinLeadsBackToItsStarsItsCoinsAndTheNextLevel) {
    MapGame play;
    play.openMap();
    EXPECT_TRUE(play.map().tutorial->activeSelf());
    EXPECT_FALSE(play.canTap("TaskOnClick:1"));
    play.press("TaskOnClick:0");
    play.ui().debug_Win();
    ASSERT_TRUE(play.waitUntil([&] { return play.canTap("ChangeStatLevelSelectAndShowAds"); }));
    // Read while the win window is still up. The coins are credited on the way back to the map,
    // and since the gold is later compared with this sum alone, the test counts on a start without
    // gold.
    const int owed = play.ui().addingCoins;
    // Emptied so that the sounds checked below can come only from the return to the map, not from
    // the level or its win.
    play.sounds.clear();
    play.tap("ChangeStatLevelSelectAndShowAds");
    play.wait(8);

    for (const auto sound : {"star", "starMain", "unlock", "wind"}) EXPECT_GT(play.timesHeard(sound), 0) << sound;
    EXPECT_EQ(progress().gold, owed);
    EXPECT_FALSE(progress().unlockList);
    EXPECT_FALSE(play.map().tutorial->activeSelf());
    EXPECT_TRUE(play.canTap("TaskOnClick:1"));
}

TEST(MapOpening, ScrollsToTheLevelPlayedLastOrElseToTheNewest) {
    MapGame play;
    // Entries before 57 are won, which makes 57 the newest open one. With nothing played last, the
    // map has to open there.
    play.winUpTo(57);
    play.openMap();
    EXPECT_TRUE(play.onScreen(play.button(57).transform()));
    play.comeBackFromWinning(12, 1);
    EXPECT_TRUE(play.onScreen(play.button(12).transform()));

    play.tap("TaskOnClick:41");
    play.ui().BackToSpin();
    EXPECT_TRUE(play.onScreen(play.button(41).transform())) << "the slot machine leaves the map where it was";
}

TEST(MapOpening, FollowsTheFirstBossWithItsMarkerHintAndTooltip) {
    MapGame play;
    play.openMap();
    const LevelSelectScroll& map = play.map();
    // True if the marker sits on the given boss's button, comes before it among the siblings, and
    // is the only one of the two markers shown. The comparison of the two active flags with !=
    // demands exactly one.
    const auto marks = [&](const Handle<Object>& marker, int idNo) {
        const Object& boss = play.button(idNo).object();
        return marker->activeSelf() && map.bossBack->activeSelf() != map.bossFront->activeSelf() &&
               distance(marker->transform.position(), boss.transform.position()) < 0.1f &&
               marker->siblingIndex() < boss.siblingIndex();
    };
    // An empty text id stands for a boss without a tooltip. Just the next locked boss carries the
    // hint, so it moves from 3 to 8 as soon as 3 opens.
    const auto tooltip = [&](int idNo) { return play.button(idNo).object().get<ShowPopup>()->textId; };
    EXPECT_TRUE(marks(map.bossBack, 3));
    EXPECT_EQ(tooltip(3), "needToUnlock");
    EXPECT_EQ(tooltip(8), "");

    // Boss 3 is now open but not beaten: the front marker replaces the back one, the boss hint
    // appears, and the Shop button makes way for it. Beating the boss further down undoes this and
    // moves the back marker on to 8.
    play.winUpTo(3);
    play.comeBackFromWinning(4, 3);
    EXPECT_TRUE(marks(map.bossFront, 3));
    EXPECT_TRUE(map.tutorialBoss->activeSelf());
    EXPECT_FALSE(map.shopBtn->activeSelf());
    EXPECT_EQ(tooltip(3), "");
    EXPECT_EQ(tooltip(8), "needToUnlock");

    play.comeBackFromWinning(3, 3);
    EXPECT_TRUE(marks(map.bossBack, 8));
    EXPECT_FALSE(map.tutorialBoss->activeSelf());
    play.tap("ChangeStatButDontCloseCurrent:shop");
    EXPECT_EQ(play.ui().tmpStat, "shop");
}

TEST(MapOpening, ThePortalOpensWithTheLastLevelAndLeadsThereAndBack) {
    MapGame play;
    // This leaves entry 119 itself unwon, so the portal has to stay shut until the return from
    // winning it.
    play.winUpTo(119);
    play.openMap();
    EXPECT_FALSE(play.canTap("ShowAdditionalMap:2"));
    play.comeBackFromWinning(119, 3);

    play.press("ShowAdditionalMap:2");
    EXPECT_TRUE(play.canTap("TaskOnClick:121"));
    // The maps replace one another: while the second is up, no level of the first can be tapped,
    // and the other way round after going back.
    EXPECT_FALSE(play.canTap("TaskOnClick:119"));
    play.press("ShowAdditionalMap:1");
    EXPECT_TRUE(play.onScreen(play.map().enabledPortal->transform));
    EXPECT_FALSE(play.canTap("TaskOnClick:121"));

    play.relaunch();
    play.awaitCover();
    play.openMap();
    EXPECT_TRUE(play.canTap("TaskOnClick:121")) << "a later run starts on the second map";
}

// The bounding box of the object's rectangle after its transform to world space, so that objects
// with different parents and scales can be compared.
Rect drawnRect(const Object& object) {
    return object.transform.localToWorld().bounds(object.transform.rect());
}

// Joins the object's box with those of its active children, at any depth, as a child may reach
// beyond its parent. An inactive child is skipped together with all below it. The object's own
// active flag is not looked at, so callers check it where it can be off.
Rect drawnWhole(const Object& object) {
    Rect drawn = drawnRect(object);
    for (const Object* child : object.children())
        if (child->activeSelf()) drawn = drawn.united(drawnWhole(*child));
    return drawn;
}

/// Wherever the map opens, the top bar and the Shop button cover no open level's button or stars. A locked one shows
/// only its lock, and one whose middle is below the screen is plainly further down.
TEST(MapOpening, NoLevelLiesUnderTheTopBarOrTheShop) {
    struct Case {
        int won;         ///< Entries won before the one to play.
        int playedLast;  ///< -1 for none.
    };
    std::vector<Case> cases{{8, -1}, {8, 2}, {13, 12}, {60, 59}, {119, 100}};
    // Adds a sweep over the whole range to the picked cases: 2, 9, 16 and so on, below the number
    // of levels, each with nothing played last.
    for (int won = 2; won < kLevelCount; won += 7) cases.push_back({won, -1});
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1560}, Vec2{960, 1280}}) {
        for (const Case c : cases) {
            SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ", won " +
                         std::to_string(c.won) + ", played last " + std::to_string(c.playedLast));
            MapGame play({.size = size});
            play.winUpTo(c.won);
            // Without a level played last, the newest open one is picked and the saved number
            // stays untouched, so both ways of choosing the scroll position are covered.
            game().pickLevel(c.playedLast >= 0 ? c.playedLast : c.won);
            if (c.playedLast >= 0) progress().lastSelectedLevelNo = std::to_string(c.playedLast);
            play.openMap();
            play.wait(0.5);
            const Object& window = *play.ui().levelSelectWindow;
            std::vector<std::pair<std::string, Rect>> fixed{{"top bar", drawnRect(*window.child("topBar"))}};
            const LevelSelectScroll& map = play.map();
            // The Shop button can be hidden, as it is while the boss hint shows, and then covers
            // nothing. Its area is taken from its first child and whatever is active under that.
            if (map.shopBtn->activeSelf()) fixed.emplace_back("Shop", drawnWhole(*map.shopBtn->children().front()));
            map.object().forEach<LevelSelectLevelButton>([&](const LevelSelectLevelButton& button) {
                if (button.stat.locked || button.transform().position().y < 0) return;
                Rect drawn = drawnRect(button.object());
                // Stars reach beyond the button and have to stay visible too, so the active ones
                // widen its box. A handle may be empty, hence the test before it is used.
                for (const Handle<Object>& star : button.stars)
                    if (star && star->activeSelf()) drawn = drawn.united(drawnRect(*star));
                for (const auto& [name, corner] : fixed)
                    EXPECT_FALSE(drawn.overlaps(corner)) << "level " << button.idNo << " under the " << name;
            });
        }
    }
}

/// Back from an early level, with the next boss open near the top of the view: where the map has room, the settings
/// button under the bar's end covers no open level either. (On a 720x1280 screen the foot of the map leaves none: there
/// the boss's chest peeks out from under it, rather than a level from under the bar.)
TEST(MapOpening, TheSettingsButtonCoversNoLevelWhereThereIsRoom) {
    // The 720x1280 size of the test above is left out here, for want of room on the map.
    for (const Vec2 size : {Vec2{720, 1560}, Vec2{960, 1280}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        MapGame play({.size = size});
        play.winUpTo(8);
        game().pickLevel(2);
        progress().lastSelectedLevelNo = "2";
        play.openMap();
        play.wait(0.5);
        const Rect settings = drawnWhole(*play.ui().pauseBt->descendant("settings"));
        play.map().object().forEach<LevelSelectLevelButton>([&](const LevelSelectLevelButton& button) {
            if (button.stat.locked || button.transform().position().y < 0) return;
            Rect drawn = drawnRect(button.object());
            for (const Handle<Object>& star : button.stars)
                if (star && star->activeSelf()) drawn = drawn.united(drawnRect(*star));
            EXPECT_FALSE(drawn.overlaps(settings)) << "level " << button.idNo;
        });
    }
}

}  // namespace
}  // namespace qx
