
#include <iterator>

#include "ads/after_ads.hpp"
#include "meta/daily_reward.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "scene/looks/block_looks.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

using namespace kit;

constexpr float kTileHeight = 380;
/// One size for every reward in every language. The longest needs three lines on a small tile, and keeps clear of its
/// edges.
constexpr TextStyle kRewardStyle = onPaper(32);
constexpr float kRewardHeight = 3.3f * kRewardStyle.size + 4;
constexpr float kRewardMargin = 16;

/// A heap that grows with the amount.
void addGold(Object& prize, int gold, Vec2 at) {
    constexpr Vec2 kHeap[]{{0, 0},      {-52, -18}, {52, -18}, {-28, 34}, {30, 36},
                           {-104, -26}, {104, -26}, {-78, 20}, {80, 20}};
    const int coins = gold >= 800 ? 9 : gold >= 400 ? 5 : gold > 100 ? 3 : 1;
    for (int i = coins - 1; i >= 0; --i) picture(prize, "coin", at + kHeap[i], i == 0 && coins > 1 ? 116 : 84);
}

void addPrize(Object& tile, const DayPrize& reward) {
    // Small enough to leave three lines of label between it and the marker of the day.
    Object& prize = group(tile, "prize", {0, 40});
    prize.transform.localScale = Vec2(0.78f);
    if (reward.booster.empty()) return addGold(prize, reward.gold, {});

    picture(prize, boosterDrawing(reward.booster), {}, 150);
    if (reward.gold > 0) addGold(prize, reward.gold, {60, -36});
}

/// The tile's picture and its prize, under the grant's coins and sparkles.
void addTile(Object& page, DailyReward& daily, std::size_t day, Vec2 at, float width) {
    daily.daysGO[day] = plate(page, "day-open", at, {width, kTileHeight}).object();
    addPrize(*daily.daysGO[day], kDayPrizes[day]);
}

/// What the tile says, over the grant's coins and sparkles so that they never hide a letter.
void addFace(Object& faces, DailyReward& daily, std::size_t day, Vec2 at, float width) {
    Engine& engine = faces.engine();
    constexpr float kHeader = kTileHeight / 2 - 41;
    Object& face = group(faces, "day", at, {width, kTileHeight});

    // The number's picture between the words of the day, which the window lays out in each language.
    Object& caption = group(face, "caption", {0, kHeader + 2}, {width, 60});
    TextStyle words = outlined(46);
    words.align = Align::Right;
    label(caption, {}, words, {}, {width / 2, 60});
    const std::string number = "day-number/" + std::to_string(day + 1);
    daily.daysNumbersGO[day] = picture(caption, number + "-open", {}, 58).object();
    words.align = Align::Left;
    label(caption, {}, words, {}, {width / 2, 60});
    daily.daysCaptionsGO[day] = caption;
    std::size_t slot = 3 * day;
    for (const char* look : {"-open", "-taken", "-today"})
        daily.dayNumbersSprites[slot++] = engine.sprite(number + look);

    daily.movieclipsGOtxt[day] =
        label(face, {}, kRewardStyle, {0, -84}, {width - 2 * kRewardMargin, kRewardHeight}).object();

    Image& marker = plate(face, "button-red", {0, -kTileHeight / 2 - 10}, {200, 68});
    marker.borderScale = 0.45f;
    label(marker.object(), {}, outlined(38, deepShade(Hue::Red)), {0, 5}, {164, 46});
    daily.movieclipsGO[day] = appear(marker.object(), 0);
}

/// Plays whenever it is shown.
Object& addEffect(Object& page) {
    Engine& engine = page.engine();
    Object& effect = group(page, "effect");
    effect.add<ParticleSystem>(
        ParticleSettings{.sprites = {engine.sprite("coin"), engine.sprite("icon-star"), engine.sprite("twinkle")},
                         .burst = 30,
                         .life = {0.9f, 1.4f},
                         .radius = 50,
                         .angle = {10, 170},
                         .speed = {500, 1200},
                         .drag = 1.6f,
                         .gravity = {0, -1500},
                         .size = {44, 72},
                         .spin = {-240, 240},
                         .unscaled = true});
    twinkles(effect, {}, {260, 340}, 4);
    return effect;
}

}  // namespace

void buildDailyRewardWindow(Object& root, Ui& ui) {
    Engine& engine = root.engine();
    auto& daily = root.add<DailyReward>(ui);
    Object& page =
        window(root, {.titleId = "daily_title", .ribbon = Ribbon::Red, .size = {1010, 1440}, .at = {0, -110}});

    daily.daysSprites = {engine.sprite("day-open"), engine.sprite("day-today"), engine.sprite("day-taken")};
    struct Place {
        Vec2 at;
        float width;
    };
    constexpr Place kTiles[]{
        {{-284, 366}, 276}, {{0, 366}, 276}, {{284, 366}, 276}, {{-216, -60}, 412}, {{216, -60}, 412}};
    static_assert(std::size(kTiles) == kRewardDays);
    for (std::size_t day = 0; day < std::size(kTiles); ++day)
        addTile(page, daily, day, kTiles[day].at, kTiles[day].width);
    daily.effect = addEffect(page);
    Object& faces = group(page, "faces");
    for (std::size_t day = 0; day < std::size(kTiles); ++day)
        addFace(faces, daily, day, kTiles[day].at, kTiles[day].width);

    // The advert's button covers this line for as long as it is offered.
    constexpr Vec2 kFoot{0, -356};
    text(page, "daily_hint", onPaper(44), kFoot + Vec2(0, 6), {540, 104});
    daily.adBtn = appear(button(page, watchAdvert(after_ads::kX2Daily),
                                {.hue = Hue::Purple, .textId = "win_double", .icon = "icon-advert", .at = kFoot}),
                         0);
    button(page, {"ShowDayReward:false", [&ui] { ui.ShowDayReward(false); }}, {.textId = "continue", .at = {0, -522}});
}

}  // namespace qx
