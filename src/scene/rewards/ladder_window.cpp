#include "core/progress/experience.hpp"
#include "meta/experience/level_up_cube.hpp"
#include "meta/experience/screen_level_up.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/scroll_view.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/ui_kit/vignettes.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/shown_while.hpp"

// A tower of crates that grows from the meadow up through the clouds into the night.

namespace qx {
namespace {

using namespace kit;

constexpr int kRungs = 30;
constexpr Vec2 kCrate{680, 240};
constexpr float kPitch = 232;
constexpr float kFirstRung = 470;
constexpr float kHeight = kFirstRung + kRungs * kPitch + 1900;
/// The ladder stops with one and a half times a rung's rectangle below the current one: about half a screen.
constexpr Vec2 kRungRectangle{kCrate.x, 640};
constexpr Vec2 kNumberAt{-215, 30};
constexpr Vec2 kRewardAt{170, 14};
/// Wood and brass in the shade of the rungs above.
constexpr Color kLockedShade = rgb(0xBCACC4);

/// From the foot of the content. The crates stand square on each other, so that numbers and rewards line up.
Vec2 placeOf(int no) {
    return {0, kFirstRung + static_cast<float>(no - 1) * kPitch};
}

void addSky(Object& ground, float width) {
    constexpr Color kShades[]{rgb(0xD8F4FF), rgb(0x58B4F8), rgb(0x5A78E8), rgb(0x7A48C0), rgb(0x2A1668), kNight};
    constexpr float kBand = kHeight / (std::size(kShades) - 1);
    for (std::size_t i = 0; i + 1 < std::size(kShades); ++i) {
        Image& band = plate(ground, "white", {0, (static_cast<float>(i) + 0.5f) * kBand}, {width + 40, kBand + 4});
        band.bottomColor = kShades[i];
        band.color = kShades[i + 1];
    }
    for (int i = 0; i < 70; ++i) {
        const auto n = static_cast<float>(i);
        const Vec2 at{width / 2 * std::sin(n * 2.4f), kHeight * (0.55f + 0.45f * n / 70)};
        picture(ground, "twinkle", at, 34 + 16 * std::sin(n * 1.7f)).color = kCream.faded(0.3f + n / 100);
    }
}

void addMeadow(Object& ground) {
    picture(ground, "cover-hills", {0, 700}, 1500);
    picture(ground, "cover-meadow", {0, 150}, 1500);
    picture(ground, "tree-blossom", {-470, 690}, 220);
    picture(ground, "tree-fir", {480, 610}, 230);
    plate(ground, "halo", {14, kFirstRung - 112}, {900, 130}).color = kNight.withAlpha(0.6f);
}

/// The layer spreads clouds over half the screen's width, so it stands at twice the size, with clouds of half.
void addClouds(ScreenLevelUp& ladder, Object& ground, float width) {
    Engine& engine = ground.engine();
    ladder.cloudsCont = group(ground, "clouds", {-width / 2, 1250});
    ladder.cloudsCont->transform.localScale = Vec2(2);
    ladder.cloudsCont->color.a = 0.85f;
    ladder.cloudLayer.cloudHeight = 420;
    ladder.cloudLayer.cloudWidth = 110;
    for (const std::string name : {"cloud", "cloud-long"})
        ladder.cloudLayer.clouds.push_back(engine.makeTemplate("ladder " + name, [name](Object& cloud) {
            picture(cloud, name, {}, 140);
            // The layer shades a cloud's last image.
            Object& shade = group(cloud, "shade", {0, -12});
            shade.color.a = 0.35f;
            plate(shade, "halo", {}, {100, 30});
        }));
}

/// The gold that a rung pays, or the friend that it hands out. A reached rung shows it through its own fields.
void addReward(Object& crate, int no, const std::vector<Sprite>& pictures) {
    if (paysGold(no)) {
        Object& coins = group(crate, "coins", kRewardAt);
        label(coins, "+" + std::to_string(rewardGold(no)), outlined(66), {-150, 22}, {220, 86});
        picture(coins, "coin", {56, -26}, 100);
        picture(coins, "coin", {14, 8}, 140);
        return;
    }
    picture(crate, "medal", kRewardAt, 198);
    const Sprite friendly = pictures.at(std::min(static_cast<std::size_t>(rewardPicture(no)), pictures.size() - 1));
    picture(crate, friendly->name, kRewardAt + Vec2(0, 1), 156);
}

/// A rung that has not been reached: the same crate in the shade, locked, with its reward on show.
void addLockedRung(Object& ground, int no, const std::vector<Sprite>& pictures) {
    Object& locked = group(ground, "locked", placeOf(no));
    locked.drawBounds = Rect::around({}, kCrate);
    plate(locked, paysGold(no) ? "rung-gold" : "rung-wood", {}, kCrate).color = kLockedShade;

    Object& badge = picture(locked, "round-grey", kNumberAt, 124).object();
    label(badge, std::to_string(no), outlined(72, deepShade(Hue::Grey)), {0, 8}, {96, 84});
    plate(locked, "bar-back", {-120, -58}, {320, 40}).borderScale = 1.3f;
    picture(locked, "icon-lock", {-120, -50}, 76);
    addReward(locked, no, pictures);
}

LevelUpCube& addCube(Object& content, Ui& ui, int no) {
    Object& rung = group(content, "rung", placeOf(no) - Vec2(0, kHeight), kRungRectangle);
    rung.drawBounds = Rect::around({}, {1400, 1400});
    auto& cube = rung.add<LevelUpCube>(ui);
    cube.no = no;
    return cube;
}

void addRung(Object& content, Ui& ui, int no, const std::vector<Sprite>& pictures) {
    LevelUpCube& cube = addCube(content, ui, no);
    Object& crate = hotSpot(cube.object(), {"OnClick:" + std::to_string(no), [&cube] { cube.OnClick(); }}, {}, kCrate);
    plate(crate, paysGold(no) ? "rung-gold" : "rung-wood", {}, kCrate);

    Object& badge = picture(crate, "round-purple", kNumberAt, 124).object();
    cube.levelNoTxt = label(badge, {}, outlined(72, deepShade(Hue::Purple)), {0, 8}, {96, 84});
    plate(crate, "bar-back", {-120, -58}, {320, 40}).borderScale = 1.3f;
    cube.bar = plate(crate, "experience-fill", {-120, -58}, {302, 22});
    cube.bar->borderScale = 0.46f;

    cube.coins = group(crate, "coins", kRewardAt);
    label(*cube.coins, {}, outlined(66), {-150, 22}, {220, 86});
    picture(*cube.coins, "coin", {56, -26}, 100);
    picture(*cube.coins, "coin", {14, 8}, 140);

    if (!paysGold(no)) picture(crate, "medal", kRewardAt, 198);
    cube.icons = {pictures, picture(crate, "friend-01", kRewardAt + Vec2(0, 1), 156)};
    cube.nowSelected = appear(picture(crate, "round-green", kRewardAt + Vec2(-92, 40), 80).object(), 0);
    picture(*cube.nowSelected, "glyph-check", {0, 5}, 60);
    cube.pt = group(crate, "chosen", kRewardAt).add<ParticleSystem>(starBurst(content.engine()));
}

void addCrown(Object& content, Ui& ui) {
    LevelUpCube& cube = addCube(content, ui, kRungs + 1);
    cube.isCrown = true;
    glow(cube.object(), {0, 60}, 900, kSunlight.faded(0.7f));
    picture(cube.object(), "crown", {0, 44}, 460);
    twinkles(cube.object(), {0, 60}, {520, 360}, 5);
}

Object& addDust(Object& content) {
    // The ladder puts it 200 below the middle of a rung, which is 80 below the rung's foot.
    Object& dust = group(content, "dust");
    ParticleSettings stars = starBurst(content.engine());
    stars.burst = 44;
    stars.area = {kCrate.x, 20};
    stars.speed = {400, 1000};
    group(dust, "stars", {0, 80}).add<ParticleSystem>(stars);
    dust.setActive(false);
    return dust;
}

void addFrame(Object& root, const ScreenLevelUp& ladder) {
    Object& bar = topBar(root);
    Object& corner = pinned(bar, "corner", {1, 0.5f}, {-84, 12});
    text(corner, "ladder_title", outlined(52, kInk, kCream), {-198, 0}, {224, 80});
    // The ladder cannot be left before it has scrolled to the current rung.
    picture(picture(corner, "round-grey", {}, kTouchSize).object(), "glyph-close", {0, 7}, 82);
    root.add<ShownWhile>(roundButton(corner, goBack(), Hue::Red, "glyph-close", {}, kTouchSize),
                         [&ladder] { return ladder.doupdate; });

    Object& hint = plate(pinned(safeArea(root), "foot", {0.5f, 0}), "plate-dark", {0, 84}, {900, 92}).object();
    text(hint, "ladder_hint", {.size = 44, .color = kCream}, {0, 1}, {830, 60});
}

}  // namespace

void buildLadderWindow(Object& root, Ui& ui) {
    auto& ladder = root.add<ScreenLevelUp>();
    ladder.scrollRect = layer(root, "scrollView").add<ScrollView>(kHeight);
    Object& content = ladder.scrollRect->content();

    Object& ground = group(content, "scenery", {0, -kHeight});
    addSky(ground, root.transform.size.x);
    addClouds(ladder, ground, root.transform.size.x);
    addMeadow(ground);
    const std::vector<Sprite> pictures = rewardPictures(root.engine());
    for (int no = 1; no <= kRungs; ++no) addLockedRung(ground, no, pictures);
    picture(ground, "crown", placeOf(kRungs + 1) + Vec2(0, 44), 460).color = kLockedShade;
    ladder.pt = addDust(content);

    for (int no = 1; no <= kRungs; ++no) addRung(content, ui, no, pictures);
    addCrown(content, ui);
    vignette::hero(content, {-400, 330 - kHeight}, 0.62f);
    addFrame(root, ladder);
}

}  // namespace qx
