/*
 * Assembles mobs from cut-out drawings and gives them their animations. A table row, found by mob
 * number, sets the drawing, the scale and the manner of moving. addRig cuts the drawing into
 * parts, assemble hangs them on an added torso and face, and the rig is then scaled so that the
 * feet stay on the cell's ground. Living and defeated mobs share this rig and differ in the
 * animations they are given.
 */
#include "scene/looks/mob_looks.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "scene/balance.hpp"
#include "scene/looks/mob_motion.hpp"
#include "scene/looks/motion.hpp"

namespace qx {
namespace {

using namespace looks;

struct MobLook {
    std::string_view drawing;
    float scale;
    MobManner manner;
};

constexpr float kSmall = 1.12f;
constexpr float kBig = 1.38f;

// Row n - 1 belongs to mob n here and in balance::kMobs, so both tables must keep the same order.
// The assert below compares their lengths alone.
constexpr std::array kMobLooks{
    // clang-format off
    MobLook{"mob-01-radish",       kSmall, {Gait::March,   0.50f, Blow::Punch}},
    MobLook{"mob-02-acorn",        kSmall, {Gait::March,   0.54f, Blow::Punch}},
    MobLook{"mob-03-moth",         kSmall, {Gait::Flutter, 0.85f, Blow::Butt}},
    MobLook{"mob-04-snail",        kSmall, {Gait::Slide,   0.70f, Blow::Butt}},
    MobLook{"mob-05-pumpkin-bomb", kSmall, {Gait::March,   0.36f, Blow::Burst}},
    MobLook{"mob-06-onion",        1.2f,   {Gait::March,   0.42f, Blow::Slam}},
    MobLook{"mob-07-boulder",      kBig,   {Gait::Stomp,   0.80f, Blow::Slam}},
    MobLook{"mob-08-firecracker",  kSmall, {Gait::Leap,    0.26f, Blow::Burst}},
    MobLook{"mob-09-beetle",       kBig,   {Gait::Stomp,   0.70f, Blow::Butt}},
    MobLook{"mob-10-toad",         kBig,   {Gait::Leap,    0.65f, Blow::Butt}},
    MobLook{"mob-11-chestnut",     kBig,   {Gait::Stomp,   0.66f, Blow::Punch}},
    MobLook{"mob-12-haystack",     kBig,   {Gait::Stomp,   0.90f, Blow::Punch}},
    MobLook{"mob-13-crab",         kBig,   {Gait::Scuttle, 0.50f, Blow::Pinch}},
    MobLook{"mob-14-rusher",       kSmall, {Gait::March,   0.22f, Blow::Butt}},
    MobLook{"mob-15-aubergine",    1.5f,   {Gait::Stomp,   0.86f, Blow::Punch}},
    // clang-format on
};
static_assert(kMobLooks.size() == balance::kMobs.size());

/// Where every drawing meets the ground, from its centre, and where that is in the cell.
constexpr float kDrawnGround = -52 * kUnit;
constexpr float kCellGround = -0.4f;
constexpr int kBackmostOrder = -30;

void assemble(Object& rig) {
    // The list is taken before the torso and face are added, so the loop below meets just the
    // parts of the drawing.
    const std::vector<Object*> parts = rig.children();
    Object& torso = rig.addChild(kTorso);
    // The torso's origin is on the ground line, so squashing and leaning work from the feet and
    // not from the middle.
    torso.transform.localPosition = {0, kDrawnGround};
    Object& face = rig.addChild(kFace);
    attachPart(face, torso);

    // Hanging parts on each other changes their order in the hierarchy, so the drawing's order is spelled out.
    int order = kBackmostOrder;
    for (Object* part : parts) {
        // Each part needs a renderer. Orders count up from -30 and the impact takes the next one,
        // so a drawing must have fewer than 30 parts for all to stay negative.
        part->get<SpriteRenderer>()->sorting.order = order++;
        const std::string_view name = part->name;
        if (name == "eyes" || name == "blink" || name == "mouth")
            attachPart(*part, face);
        else if (name != "shadow" && !name.starts_with("foot"))
            attachPart(*part, torso);
    }
    // These two run after the loop because they look for parts already on the torso. A drawing
    // with a spark must also have a top, and one with a pincer a left arm.
    if (Object* spark = torso.child("spark")) attachPart(*spark, *torso.child("top"));
    if (Object* pincer = torso.child("pincer")) attachPart(*pincer, *torso.child("arm-left"));

    Object& impact = rig.addChild(kImpact);
    impact.transform.localPosition = {0, kDrawnGround - 0.27f};
    impact.transform.localScale = Vec2(0.5f);
    // The impact stays invisible until an attack clip raises its opacity.
    impact.transform.pose.opacity = 0;
    impact.add<SpriteRenderer>(rig.engine().sprite("hit-burst"), order);
}

Sprite addRig(Object& mob, const MobLook& look) {
    const Sprite drawing = mob.engine().sprite(look.drawing);
    Object& rig = mob.addChild(kRig);
    addCutOut(rig, drawing);
    assemble(rig);
    rig.transform.localScale = Vec2(look.scale);
    // Scaling moves the drawn ground to kDrawnGround * scale; this shift brings it back to
    // kCellGround, so bigger mobs grow upwards.
    rig.transform.localPosition = {0, kCellGround - kDrawnGround * look.scale};
    return drawing;
}

const MobLook& lookOf(int number) {
    // at() throws for a number outside the table. 0 does too, since -1 becomes a huge index.
    return kMobLooks.at(static_cast<std::size_t>(number - 1));
}

}  // namespace

void dressMob(Object& mob, int number) {
    const MobLook& look = lookOf(number);
    const Sprite drawing = addRig(mob, look);
    // The unchecked index is covered by lookOf above, which has already rejected a bad number, and
    // by the tables being equally long.
    const balance::Mob& pace = balance::kMobs[static_cast<std::size_t>(number - 1)];
    const auto make = [&] { return mobAnimations(drawing, look.manner, pace.attackRate + pace.attackRateRandom); };
    mob.add<Animator>(mob.engine().shared(look.drawing, make));
}

void dressDefeatedMob(Object& remains, int number) {
    addRig(remains, lookOf(number));
    // One clip set fits all mobs, as it depends on nothing but the length.
    remains.add<Animator>(remains.engine().shared("defeat", [] { return defeatAnimation(kDefeatLength); }));
}

std::vector<Sprite> mobPictures(Engine& engine) {
    std::vector<Sprite> pictures;
    for (const MobLook& look : kMobLooks) pictures.push_back(engine.sprite(look.drawing));
    return pictures;
}

float mobHeight(int number) {
    // Applies the rig's scale and shift to a point 0.38 above the drawing's centre.
    return kCellGround + (0.38f - kDrawnGround) * lookOf(number).scale;
}

}  // namespace qx
