/*
 * Plays the daily reward through the whole game: a test starts a GameOnCover, brings it to the
 * map, and then looks at the reward window, at the progress it changes, or at both. progress() and
 * game() take no app, and are called here only while one is alive. The payment comes some time
 * after the window opens, and the tests of payment time their waits around that delay.
 */
#include "meta/daily_reward.hpp"

#include <algorithm>

#include "platform/ui/label.hpp"
#include "screens/screens_fixture.hpp"

namespace qx {
namespace {

/// Opens the map, and waits for the day's window.
void arrive(GameOnCover& app) {
    // A picked level decides whether the window is offered at all, as the last test shows, so the
    // pick comes before the map opens.
    game().pickLevel(kPlainLevel);
    app.ui().ChangeStat("levelSelect");
    // A failure leaves this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    ASSERT_TRUE(app.waitUntil([&] { return app.ui().dayRewardWindow->activeSelf(); }, 2));
}

TEST(DailyReward, FiveDaysPayAndDoubleAndThenStartOver) {
    struct Day {
        int gold, line, killAll;
        const char* doubled;
    };
    // The sixth row repeats the first, which shows the round starting over after five days.
    const Day days[]{{140, 0, 0, "280 coins"}, {0, 1, 0, "x2 Block Rush"}, {100, 0, 1, "x2 Firestorm & 200 coins"},
                     {450, 0, 0, "900 coins"}, {800, 0, 0, "1600 coins"},  {140, 0, 0, "280 coins"}};
    GameOnCover app;
    for (const Day& day : days) {
        SCOPED_TRACE(day.doubled);
        // A copy, taken anew for each day, so the differences below are that day's alone.
        const Progress before = progress();
        const auto expectPaid = [&](int times) {
            EXPECT_EQ(progress().gold - before.gold, times * day.gold);
            EXPECT_EQ(progress().owned("line") - before.owned("line"), times * day.line);
            EXPECT_EQ(progress().owned("killAll") - before.owned("killAll"), times * day.killAll);
        };
        ASSERT_NO_FATAL_FAILURE(arrive(app));
        app.wait(1.5);
        // Nothing is paid after 1.5 and all of it by 2.2, so the payment falls between the two.
        expectPaid(0);
        app.wait(0.7);
        expectPaid(1);

        app.press("ShowRewarded:x2daily");
        app.watchAdvert();
        EXPECT_TRUE(app.shows(day.doubled));
        EXPECT_FALSE(app.canTap("ShowRewarded:x2daily"));
        app.press("ShowDayReward:false");
        // This is the day's total, not a further payment of two: on the first day, 2 x 140 = 280
        // more than before.
        expectPaid(2);
        app.away(24 * 3600);
    }
}

Rect drawnLetters(Label& label) {
    return label.object().transform.localToWorld().bounds(label.layout().bounds());
}

Rect drawnRect(const Object& object) {
    return object.transform.localToWorld().bounds(object.transform.rect());
}

/// Whether `first` is painted before `second`: the canvas paints in the order of the hierarchy.
bool paintedBefore(const Object& first, const Object& second) {
    // Runs from `second` up to the root. Climbing from `first` then finds the nearest parent they
    // share, and the entry before it in the path is the child that leads to `second`. With `first`
    // under child 0 and `second` under child 2 of that parent, 0 < 2 gives true.
    std::vector<const Object*> path;
    for (const Object* at = &second; at; at = at->parent()) path.push_back(at);
    for (const Object* at = &first; at->parent(); at = at->parent()) {
        const auto shared = std::find(path.begin(), path.end(), at->parent());
        // At the beginning of the path, `second` is itself the parent and has no entry before it.
        // The climb then goes one step further, where both indexes are the same and the answer is
        // false.
        if (shared == path.end() || shared == path.begin()) continue;
        return at->siblingIndex() < (*(shared - 1))->siblingIndex();
    }
    return false;
}

TEST(DailyReward, EveryLabelHasOneSizeInEveryLanguageAndKeepsClearOfItsTile) {
    std::map<float, std::vector<std::string>> bySize;
    for (const char* language : {"English", "German", "Russian", "ChineseSimplified"}) {
        GameOnCover app({.language = language});
        app.openMap();
        auto& daily = *app.ui().dayRewardWindow->get<DailyReward>();
        progress().savedReward = 3;
        app.ui().ShowDayReward(true);
        for (const bool doubled : {false, true}) {
            daily.Init(doubled);
            app.wait(0.5);
            for (std::size_t day = 0; day < daily.movieclipsGOtxt.size(); ++day) {
                Label& label = *daily.movieclipsGOtxt[day]->get<Label>();
                SCOPED_TRACE(label.text());
                // Keyed by the exact size across languages, days and both texts: a single label
                // shrunk to fit adds a second key and fails the count at the end.
                bySize[label.layout().fittedSize()].push_back(label.text());
                // The letters stand off the tile's rounded edges, and well above the marker of the day.
                const Rect letters = drawnLetters(label);
                const Rect drawn = drawnRect(*daily.daysGO[day]);
                // A negative growth shrinks the tile, here by 0.05 x 200 = 10 if it is 200 wide.
                const Rect inside = drawn.grown(-0.05f * drawn.size().x);
                EXPECT_GE(letters.min.x, inside.min.x);
                EXPECT_LE(letters.max.x, inside.max.x);
                const Rect marker = drawnRect(*daily.movieclipsGO[day]);
                EXPECT_GT(letters.min.y, marker.max.y + 0.04f * drawn.size().y);
                // The grant's coins and sparkles pass behind every word of the tile.
                EXPECT_TRUE(paintedBefore(*daily.effect, label.object()));
                EXPECT_TRUE(paintedBefore(*daily.effect, *daily.daysNumbersGO[day]));
                EXPECT_TRUE(paintedBefore(*daily.effect, *daily.movieclipsGO[day]));
            }
        }
    }
    std::string sizes;
    for (const auto& [size, texts] : bySize) sizes += std::to_string(size) + " for " + texts.front() + "\n";
    EXPECT_EQ(bySize.size(), 1u) << sizes;
}

TEST(DailyReward, TheDayReadsInTheOrderOfItsLanguage) {
    struct Case {
        const char* language;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"English", "Day", ""}, Case{"German", "Tag", ""}, Case{"Russian", "День", ""},
                          Case{"ChineseSimplified", "第", "天"}}) {
        SCOPED_TRACE(c.language);
        GameOnCover app({.language = c.language});
        ASSERT_NO_FATAL_FAILURE(arrive(app));
        auto& daily = *app.ui().dayRewardWindow->get<DailyReward>();
        for (std::size_t day = 0; day < daily.daysCaptionsGO.size(); ++day) {
            const auto& pieces = daily.daysCaptionsGO[day]->children();
            Label& before = *pieces.front()->get<Label>();
            Label& after = *pieces.back()->get<Label>();
            EXPECT_EQ(before.text(), c.before);
            EXPECT_EQ(after.text(), c.after);

            // Words, number and words side by side, as one line centred on the tile, under no other.
            const Rect number = drawnRect(*daily.daysNumbersGO[day]);
            const Rect words = drawnLetters(before);
            EXPECT_LT(words.max.x, number.min.x + 0.2f * number.size().x);
            float right = number.max.x;
            if (!after.text().empty()) {
                const Rect more = drawnLetters(after);
                EXPECT_GT(more.min.x, number.max.x - 0.2f * number.size().x);
                right = more.max.x;
            }
            const float middle = drawnRect(*daily.daysGO[day]).centre().x;
            // A line from 10 to 90 has its middle at 50, which may miss the tile's by a tenth of
            // the number's width.
            EXPECT_NEAR((words.min.x + right) / 2, middle, 0.1f * number.size().x);
        }
    }
}

TEST(DailyReward, IsGrantedExactlyOnceHoweverSoonThePlayerLeaves) {
    const std::function<void(GameOnCover&)> waysOut[]{
        [](GameOnCover& app) { app.tap("ShowDayReward:false"); },
        [](GameOnCover& app) { app.ui().ChangeStat("level"); },
        [](GameOnCover& app) { app.away(5); },
    };
    for (const auto& leave : waysOut) {
        GameOnCover app;
        ASSERT_NO_FATAL_FAILURE(arrive(app));
        // Too soon for the regular payment, which the first test still finds missing at 1.5, so
        // leaving has to bring it about.
        app.wait(0.5);
        leave(app);
        EXPECT_EQ(progress().gold, 140);
        // Runs past the time of the regular payment, so a second grant would show in the gold
        // below.
        app.wait(3);
        app.relaunch();
        app.awaitCover();
        EXPECT_EQ(progress().gold, 140);
        EXPECT_EQ(progress().savedReward, 1);
    }
}

TEST(DailyReward, BeforeAnyPickTheNewestOpenLevelDecides) {
    struct Case {
        int lastOpen;
        int picked;  ///< -1 for none
        bool offered;
    };
    // With no pick, 5 is enough and 4 is not. A pick overrules this both ways: 2 withholds the
    // window though levels are open to 9, and 7 brings it though they are open only to 2.
    for (const Case& c : {Case{5, -1, true}, Case{4, -1, false}, Case{9, 2, false}, Case{2, 7, true}}) {
        SCOPED_TRACE("open to " + std::to_string(c.lastOpen) + ", picked " + std::to_string(c.picked));
        GameOnCover app;
        for (int i = 0; i <= c.lastOpen; ++i) progress().levelsArraySave[i].locked = false;
        if (c.picked >= 0) game().pickLevel(c.picked);
        app.openMap();
        app.wait(1.5);
        EXPECT_EQ(app.ui().dayRewardWindow->activeSelf(), c.offered);
    }
}

}  // namespace
}  // namespace qx
