/*
 * Builds the windows that follow a level: three kinds of win and the loss. resultFrame lays out
 * the crest, the panel and the experience bar, and winFrame first puts a coloured backdrop with
 * rays and confetti behind them; each builder then fills the crest and the page. Later objects lie
 * over earlier ones, so the order of calls is the layering. The stars of the ordinary win are tied
 * together by name: starClips writes tracks for the very parts that addStars creates.
 */
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "play/effects/shadow_alpha.hpp"
#include "scene/looks/block_looks.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/ui_kit/vignettes.hpp"
#include "scene/windows/windows.hpp"
#include "screens/results.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/ui_text_setup.hpp"
#include "screens/windows/bonus_window.hpp"
#include "screens/windows/win_window.hpp"

namespace qx {
namespace {

using namespace kit;

// All results share one layout: a crest above the ribbon, a line of text, a well, and two rows for buttons.
constexpr Vec2 kPanelAt{0, -230};
constexpr Vec2 kPanelSize{860, 980};
// Measured from the middle of root, unlike the places below, which are measured on the panel. The
// panel's top edge is at -230 + 490 = 260, so the crest is centred 210 above it.
constexpr Vec2 kCrest{0, 470};
constexpr Vec2 kHeadline{0, 312};
constexpr Vec2 kWell{0, 132};
constexpr Vec2 kWellSize{640, 236};
constexpr Vec2 kUpperRow{0, -96};
constexpr Vec2 kLowerRow{0, -266};
// Just inside the lower right corner of the panel, which is at (430, -490).
constexpr Vec2 kCorner{384, -452};

/// What is added to `crest` stands behind the ribbon.
struct ResultFrame {
    Object& crest;
    Object& page;
};

ResultFrame resultFrame(Object& root, std::string_view titleId, Ribbon color) {
    Object& crest = group(root, "crest", kCrest);
    // Not dimmed, because the callers have darkened root before they come here. A shade made at
    // this point would also come after the crest.
    Object& page =
        window(root, {.titleId = titleId, .ribbon = color, .size = kPanelSize, .at = kPanelAt, .dimmed = false});
    addExperienceBar(pinned(safeArea(root), "top", {0.5f, 1}), {0, -130});
    return {crest, page};
}

ResultFrame winFrame(Object& root, std::string_view titleId) {
    // All of the backdrop has to be added before resultFrame, or it would cover the crest and the
    // panel.
    dim(root, 0.9f);
    Image& dusk = layer(root, "dusk").add<Image>(root.engine().sprite("white"));
    dusk.color = rgb(0x9440C8, 0.7f);
    dusk.bottomColor = rgb(0x28247C, 0.35f);
    // Shares its centre with the crest, so the rays spread from behind it.
    appear(group(root, "light", kCrest), 0);
    sunburst(*root.child("light"), {}, 2100, rgb(0xFFC9A0));
    confetti(root, kCrest);
    const ResultFrame frame = resultFrame(root, titleId, Ribbon::Red);
    twinkles(frame.crest, {0, 70}, {900, 340}, 5);
    return frame;
}

Action toMap(Ui& ui) {
    return {"ChangeStatLevelSelectAndShowAds", [&ui] { ui.ChangeStatLevelSelectAndShowAds(); }};
}

void addLevelHeadline(Object& page) {
    text(page, "level", onPaper(58), kHeadline, {640, 80}).object().get<UiTextSetup>()->addLevelNumber = true;
}

Object& addWell(Object& parent) {
    return plate(parent, "well", kWell, kWellSize).object();
}

// Turns an index from 0 into a name counted from 1: ("star", 0) gives "star1". For clips the index
// is the number of stars less one, so no stars at all, -1, gives "win0".
std::string starPart(std::string_view part, int star) {
    return std::string(part) + std::to_string(star + 1);
}

/// One clip for each number of stars: every star drops on to its socket just as it chimes.
AnimationSet starClips() {
    // Starts in the clip for no stars, which keeps every star and flash invisible.
    AnimationSet set{.initial = starPart("win", -1)};
    // Runs up to and including kMostStars, since no stars at all needs a clip too.
    for (int stars = 0; stars <= kMostStars; ++stars) {
        Clip clip{.name = starPart("win", stars - 1), .length = 4.2f, .blend = 0};
        for (int star = 0; star < kMostStars; ++star) {
            const std::string gold = starPart("star", star);
            const std::string flash = starPart("flash", star);
            // Stars not won get a single key that holds them at opacity 0. In "win2" these are
            // "star3" and "flash3".
            if (star >= stars) {
                clip.tracks.push_back({gold, Channel::Opacity, {{0, 0}}});
                clip.tracks.push_back({flash, Channel::Opacity, {{0, 0}}});
                continue;
            }
            const float hit = kStarChimes[star];
            // The fall takes the last 0.25 before the chime, so no chime may come earlier than
            // that. With a chime at 1.0 the star starts at 0.75, is opaque at 0.85, lands at 1.0 a
            // little too small and settles at 1.25, while its flash is gone by 1.6. That end must
            // stay within the clip's length of 4.2.
            const float start = hit - 0.25f;
            clip.tracks.insert(
                clip.tracks.end(),
                {{gold, Channel::Opacity, {{start, 0}, {start + 0.1f, 1}}},
                 {gold, Channel::Scale, {{start, 2.8f}, {hit, 0.86f, Ease::InQuad}, {hit + 0.25f, 1, Ease::OutBack}}},
                 {gold, Channel::Rotation, {{start, 50}, {hit, 0, Ease::InQuad}}},
                 {flash, Channel::Opacity, {{0, 0}, {hit, 1, Ease::Hold}, {hit + 0.6f, 0, Ease::InQuad}}},
                 {flash, Channel::Scale, {{hit, 0.6f}, {hit + 0.6f, 1.7f, Ease::OutCubic}}}});
        }
        // Must come before the clip is moved into the set, as it still reads the clip's name. The
        // number of stars is the value that selects this clip.
        set.transitions.push_back(
            {std::string(WinWindow::kStartTrigger), std::string(WinWindow::kStarsParameter), stars, clip.name});
        set.clips.push_back(std::move(clip));
    }
    return set;
}

void addStars(Object& crest) {
    struct Socket {
        Vec2 at;
        float size;
        float tilt;
    };
    // The loop below takes one entry for each star, so raising kMostStars calls for more sockets
    // here.
    constexpr Socket kSockets[]{{{-280, -28}, 246, 14}, {{0, 52}, 322, 0}, {{280, -28}, 246, -14}};
    for (int star = 0; star < kMostStars; ++star) {
        const Socket& socket = kSockets[star];
        Object& place = appear(group(crest, "socket", socket.at), 0.15f + 0.1f * static_cast<float>(star));
        place.transform.localRotation = socket.tilt;
        picture(place, "big-star-empty", {}, socket.size);

        // Lies between the empty star and the gold one, so it shines from behind the gold. Its
        // name must match the one in starClips.
        Object& flash = group(place, starPart("flash", star));
        glow(flash, {}, socket.size * 1.7f, kCream);
        // Ten sparks 36 degrees apart close the circle, large and small in turn. Their distance
        // follows the socket: 0.55 of 322 is about 177.
        for (int spark = 0; spark < 10; ++spark)
            picture(flash, "twinkle", direction(36.f * static_cast<float>(spark)) * socket.size * 0.55f,
                    spark % 2 ? 30 : 48);
        // The tracks address parts by name, so without this new name the star would not be moved
        // by its clip.
        picture(place, "big-star", {}, socket.size).object().name = starPart("star", star);
    }
}

}  // namespace

void buildWinWindow(Object& root, Ui& ui) {
    const ResultFrame frame = winFrame(root, "win_title");
    Object& page = frame.page;
    addStars(frame.crest);
    // Comes after addStars, so the parts named in the clips exist. Unscaled time keeps the stars
    // falling even if game time is slowed or halted.
    root.add<Animator>(root.engine().shared("winStars", starClips)).unscaled = true;
    addLevelHeadline(page);

    // The first levels pay no gold. Theirs is the picture and the praise that the gold and its offer otherwise cover.
    Object& friends = addWell(page);
    picture(friends, "tower-blue", {-195, -4}, 160);
    picture(friends, "tower-red", {195, -4}, 160);
    bob(picture(friends, "avatar", {0, 4}, 210).object(), 8, 1.2f);
    text(page, "win_cheer", onPaper(54), kUpperRow + Vec2(0, 6), {540, 90});

    button(page, toMap(ui), {.textId = "continue", .at = kLowerRow});

    auto& win = root.add<WinWindow>();
    // A second well on the same place as the first, and above it because it is added later. Hiding
    // win.texts brings the friends back into view.
    win.texts = addWell(page);
    vignette::coins(*win.texts, {-140, 4});
    TextStyle amount = outlined(140, kInk, kGold);
    amount.outline = 0.07f;
    win.bonus_txt = label(*win.texts, {}, amount, {135, 4}, {290, 170});
    win.ads_btn = button(page, watchAdvert(after_ads::kX2Win),
                         {.hue = Hue::Purple, .textId = "win_double", .icon = "icon-advert", .at = kUpperRow});
    // Hangs on the advert button, so it moves and disappears with it.
    win.hand = tappingHand(*win.ads_btn, {272, 10});
    vignette::dizzyMob(page, "mob-01-radish", kCorner, 220);
}

void buildBossWinWindow(Object& root, Ui& ui) {
    const ResultFrame frame = winFrame(root, "winBoss_title");
    Object& page = frame.page;
    appear(vignette::dizzyMob(frame.crest, "boss-head", {0, 10}, 300), 0.15f);
    text(page, "winBoss_rewards", onPaper(54), kHeadline, {640, 80});

    auto& rewards = root.add<BonusWindow>();
    // Each image below starts with the first of these pictures, so there must be at least one.
    rewards.prizes = boosterPictures(root.engine());
    plate(page, "well", {0, 76}, {660, 360});
    for (int row = 0; row < 3; ++row) {
        const auto step = static_cast<float>(row);
        // The columns stand at x -212, 0 and 212 and appear at 0.4, 0.65 and 0.9.
        Object& prize = appear(group(page, "prize", {(step - 1) * 212, 130}), 0.4f + 0.25f * step);
        glow(prize, {}, 270, kCream);
        Object& image = group(prize, "picture", {}, Vec2(186));
        image.add<Image>(rewards.prizes.front());
        tooltip(image);
        // The three lists grow together, so one index means the same prize in images, txts_num and
        // txts. Add to all of them or to none.
        rewards.images.emplace_back(image);
        rewards.txts_num.emplace_back(label(prize, {}, outlined(58, kInk, kGold), {54, -72}, {100, 70}).object());
        rewards.txts.emplace_back(label(prize, {}, onPaper(38), {0, -160}, {178, 92}).object());
    }
    text(page, "winBoss_hint", onPaper(34), {0, -146}, {640, 50});
    button(page, toMap(ui), {.textId = "continue", .at = kLowerRow});
}

void buildBowlingWinWindow(Object& root, Ui& ui) {
    const ResultFrame frame = winFrame(root, "winBowling_title");
    Object& page = frame.page;
    appear(vignette::dizzyMob(frame.crest, "mob-02-acorn", {-260, -40}, 210), 0.3f).transform.localRotation = 22;
    appear(vignette::dizzyMob(frame.crest, "mob-06-onion", {260, -40}, 210), 0.4f).transform.localRotation = -22;
    // The group appears while the picture inside it bobs, which keeps the two motions on separate
    // objects.
    bob(picture(appear(group(frame.crest, "ball", {0, 10}), 0.15f), "ball-red", {}, 270).object(), 24, 1);
    addLevelHeadline(page);

    Object& well = addWell(page);
    for (int star = 0; star < kMostStars; ++star) {
        const auto step = static_cast<float>(star);
        // These stars are decoration: kMostStars of them are drawn whatever the result was. The
        // middle one is larger, and they follow each other by 0.25.
        appear(picture(well, "big-star", {(step - 1) * 190, 0}, star == 1 ? 196 : 156).object(), 0.5f + 0.25f * step);
    }
    text(page, "winBowling_cheer", onPaper(54), kUpperRow + Vec2(0, 6), {640, 130});
    button(page, toMap(ui), {.textId = "continue", .at = kLowerRow});
    vignette::dizzyMob(page, "mob-01-radish", kCorner, 220);
}

void buildLoseBackdrop(Object& root) {
    // Relies on dim giving its layer a ShadowAlpha. Only the colour, with alpha 0, and the fade
    // time are replaced here.
    auto& gloom = *dim(root, 0.4f).get<ShadowAlpha>();
    gloom.color = rgb(0x5E1030, 0);
    gloom.fadeTime = 1.5f;
}

void buildLoseWindow(Object& root, Ui& ui) {
    // Has to come first, since resultFrame adds no shade of its own and the crest must lie above
    // this one.
    dim(root, 0.78f);
    const ResultFrame frame = resultFrame(root, "lose_title", Ribbon::Purple);
    Object& page = frame.page;
    glow(frame.crest, {}, 900, rgb(0x8C7CBC, 0.6f));
    sway(picture(appear(group(frame.crest, "heart", {0, 14}), 0.15f), "heart-broken", {}, 360).object(), 4, 2.4f);
    text(page, "lose_text", onPaper(48), kHeadline, {610, 70});

    Object& well = addWell(page);
    vignette::mob(well, 2, {-190, -14}, 150, "Walk");
    vignette::mob(well, 3, {190, -14}, 150, "Walk");
    vignette::mob(well, 1, {0, -14}, 175, "Walk");

    // This handle is kept in the Ui and not in a component of the window, so building the window
    // again replaces it.
    ui.loseWindow_btn_replay =
        pulse(button(page, {"ContinueLevel", [&ui] { ui.ContinueLevel(); }},
                     {.hue = Hue::Purple, .textId = "lose_continue", .icon = "icon-advert", .at = kUpperRow}),
              0.025f);
    button(page, toMap(ui), {.hue = Hue::Blue, .textId = "pause_map", .icon = "glyph-map", .at = kLowerRow});
}

}  // namespace qx
