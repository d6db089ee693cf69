/*
 * Paints the landscape behind the cover, from the sky forward to the bushes and the rock in front.
 * Nothing has an explicit depth: each piece covers those added before it, so the calls in
 * buildCoverScenery must keep their order. The sky and sun hang on the root, and all else on
 * "land", which is raised by the bottom safe inset. The movement is all in looping clips and
 * effects set up here, with no code that runs per frame.
 */
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/looks/boss_looks.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/vignettes.hpp"
#include "scene/windows/windows.hpp"

// Everything but the sky is measured from the middle of the safe area's foot.

namespace qx {
namespace {

using namespace kit;

struct Prop {
    std::string_view sprite;
    Vec2 at;
    float width;
};

void addProps(Object& land, std::initializer_list<Prop> props) {
    for (const Prop& prop : props) picture(land, prop.sprite, prop.at, prop.width);
}

void addSky(Object& root) {
    Image& sky = layer(root, "sky").add<Image>(root.engine().sprite("white"));
    sky.color = rgb(0x2F96F2);
    sky.bottomColor = rgb(0xE4FAFF);
    // The gradient ends behind the hills.
    sky.transform().stretch({.bottom = 950});
    // Pinned to the root and not to the land, so the bottom inset does not raise the sun.
    sunburst(pinned(root, "sun", {0.5f, 0}), {0, 1180}, 3000, rgb(0xFFF8D8, 0.8f));
}

void addClouds(Object& land) {
    constexpr Prop kClouds[]{{"cloud", {-450, 1370}, 380},
                             {"cloud", {480, 1470}, 300},
                             {"cloud", {-130, 1860}, 240},
                             {"cloud", {400, 2130}, 340},
                             {"cloud", {-380, 2330}, 300}};
    for (const Prop& cloud : kClouds) bob(picture(land, cloud.sprite, cloud.at, cloud.width).object(), 22, 7);
}

/// The boss rears up from behind the far hill.
void addBoss(Object& land) {
    Object& boss = sway(group(land, "boss", {440, 1030}), 3, 4.5f);
    // Seven points make six segments, each standing on one point and turned towards the next; the
    // head takes the last point. The segments are numbered downwards, from 7 at the foot to 2
    // below the head.
    constexpr Vec2 kSpine[]{{20, 0}, {44, 80}, {46, 164}, {14, 240}, {-50, 292}, {-124, 292}, {-186, 222}};
    for (std::size_t i = 0; i + 1 < std::size(kSpine); ++i) {
        Object& segment = stage(boss, "segment", kSpine[i], 150);
        dressBossSegment(segment, static_cast<int>(std::size(kSpine) - i));
        vignette::arrangeByOrder(segment);
        // Turns the stage's holder, so the segment pivots on its spine point and whatever pose the
        // dressing gave the actor is left alone.
        segment.parent()->transform.localRotation = angleOf(kSpine[i + 1] - kSpine[i]) + 90;
    }
    Object& head = stage(boss, "head", kSpine[std::size(kSpine) - 1], 170);
    dressBossHead(head);
    head.parent()->transform.localRotation = -16;
    // Up in the air, there is no ground for its shadows to fall on.
    for (const Object* part : boss.children())
        if (Object* shadow = part->descendant("shadow")) shadow->setActive(false);
}

// The tower squashes until 0.18 and springs up as the shell leaves at 0.2. The shell flies until
// 0.6, when it vanishes and the burst opens; by 0.95 that is gone, and the rest of the 1.7 seconds
// is a pause. Tracks find their parts by sprite name, because picture names its objects so.
Clip firing() {
    const auto fly = [](Channel channel, float to) {
        return Track{"shot-shell", channel, {{0.2f, 0}, {0.6f, to, Ease::Linear}}};
    };
    return {.name = "cannon firing",
            .length = 1.7f,
            .loop = true,
            .tracks = {fly(Channel::X, 130),
                       fly(Channel::Y, 110),
                       {"shot-shell", Channel::Opacity, {{0, 0}, {0.2f, 1, Ease::Hold}, {0.6f, 0, Ease::Hold}}},
                       {"hit-burst", Channel::Scale, {{0.6f, 0}, {0.7f, 1, Ease::OutBack}, {0.95f, 0}}},
                       {"tower-blue", Channel::ScaleY, {{0, 1}, {0.18f, 0.88f}, {0.26f, 1.08f}, {0.5f, 1}}}}};
}

/// A tower that keeps firing at the first of the mobs.
void addCannon(Object& land, Vec2 at) {
    Object& cannon = group(land, "cannon", at);
    // The shell starts at (20, 70) and flies (130, 110), which ends at (150, 180), where the burst
    // stands. Change these together. Added before the tower, it comes out from behind it.
    picture(cannon, "shot-shell", {20, 70}, 130);
    // The pivot near the foot keeps the tower on the ground while its height is scaled.
    picture(cannon, "tower-blue", {0, -90}, 210).transform().pivot = {0.5f, 0.08f};
    picture(cannon, "hit-burst", {150, 180}, 130);
    addClip(cannon, firing());
}

}  // namespace

void buildCoverScenery(Object& root) {
    addSky(root);
    const float inset = root.engine().canvas().safeInsets().bottom;
    Object& land = pinned(root, "land", {0.5f, 0}, {0, inset});
    addClouds(land);
    picture(land, "cover-hills", {0, 1170}, 1500);
    addBoss(land);
    // The inset lengthens the meadow downwards only. With an inset of 100 the centre is 488 and
    // the height 1300, so the top stays at 1138 and the bottom falls from -62 to -162, still below
    // the screen's edge once the land is raised. Coming after the boss, it covers the foot of the
    // spine at 1030.
    plate(land, "cover-meadow", {0, 538 - inset / 2}, {1800, 1200 + inset});
    addProps(land, {{"tree", {-650, 1150}, 240},
                    {"tree-fir", {-480, 1150}, 200},
                    {"tree-blossom", {-350, 1120}, 180},
                    {"tree-fir", {640, 1000}, 230},
                    {"tree", {660, 760}, 260}});

    vignette::mob(land, 15, {420, 950}, 120, "Walk");
    vignette::mob(land, 3, {60, 1070}, 135, "Walk");
    vignette::mob(land, 5, {270, 900}, 135, "Walk");
    vignette::mob(land, 2, {410, 760}, 165, "Walk");
    // Last and largest, so it stands in front of the other mobs.
    vignette::mob(land, 1, {190, 750}, 185, "Walk");

    Object& hero = vignette::hero(land, {-310, 720}, 1.05f);
    // On his raised paw, in cells from the shoulder.
    sway(picture(*hero.child("arm"), "block-rainbow", {0.98f, 1.56f}, 1.2f).object(), 6).transform.localRotation = -10;
    // Puts the burst at (160, 720), right by the mob at (190, 750); moving either one spoils the
    // hit.
    addCannon(land, {10, 540});
    addProps(land, {{"block-yellow", {200, 510}, 140},
                    {"tower-red", {370, 540}, 190},
                    {"bush", {-520, 400}, 240},
                    {"bush", {540, 300}, 220},
                    {"bush", {-500, 60}, 260},
                    {"rock", {480, 90}, 150}});
}

}  // namespace qx
