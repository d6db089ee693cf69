/*
 * Builds the boss from a head, numbered segments and a tail, each with a scaled rig, a ground
 * shadow and its own animator. The rig carries the drawing and most of the movement, while the
 * shadow is its sibling and so does not sway with it. Walk and Stay reuse one motion recipe per
 * part with different lengths and strengths. Segment clips are delayed by index, so the steps
 * travel down the body as a wave. All parts start in the walking state and share the same flinch.
 */
#include "scene/looks/boss_looks.hpp"

#include <string>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "scene/looks/motion.hpp"

namespace qx {
namespace {

using namespace looks;
using enum Channel;

constexpr float kHeadScale = 1.38f;
constexpr float kSegmentScale = 0.88f;
/// The boss finds its legs by this order.
constexpr int kLegOrder = -9;
constexpr float kStride = 0.7f;
/// How far each segment runs behind the one before it.
constexpr float kRipple = 0.07f;

Object& addRig(Object& part, float scale) {
    Object& rig = part.addChild("rig");
    rig.transform.localScale = Vec2(scale);
    Object& shadow = part.addChild("shadow");
    shadow.transform.localScale = Vec2(scale * 1.6f);
    // One order below the legs puts the shadow at -10, under everything else on the part.
    shadow.add<SpriteRenderer>(part.engine().sprite("fx-shadow"), kLegOrder - 1);
    return rig;
}

Motion shock() {
    // The flinch leads back to Walk by itself after 0.2 s.
    return Motion::once(state::kDeath, 0.2f, state::kWalk).swing("rig", X, 4, 3);
}

// Mirrored parts get opposite signs, so the jaws open and close together. The numbers of swings
// are whole, which lets the loop close without a jump.
Motion prowl(std::string_view name, float length, float sway) {
    Motion motion = Motion::loop(name, length);
    motion.swing("rig", Rotation, sway).swing("rig", Scale, 0.02f, 2);
    motion.swing("jaw-left", Rotation, -9, 2).swing("jaw-right", Rotation, 9, 2);
    motion.swing("frill-left", Rotation, 7, 2, 0.1f).swing("frill-right", Rotation, -7, 2, 0.1f);
    return motion.swing("tongue", Y, 4, 2).swing("tongue", Rotation, 14, 6);
}

AnimationSet headAnimations() {
    // One bite a beat of the boss's walk; it lands as the clip begins.
    const auto bite = [](float rest, float windUp, float hit) {
        // The last key repeats the first value at 1.2 s, the clip's full length, so bites follow
        // on smoothly; change both together. `rest` is the channel's neutral value: 0 for offsets
        // and angles, 1 for scales.
        return std::vector<Key>{{0, windUp}, {0.1f, hit, Ease::InQuad}, {0.25f, hit}, {0.6f, rest}, {1.2f, windUp}};
    };
    Motion attack = Motion::loop(state::kAttack, 1.2f).blend(0.04f);
    attack.keys("rig", Y, bite(0, 12, -22)).squash("rig", bite(1, 0.94f, 1.1f));
    attack.keys("jaw-left", Rotation, bite(0, -34, 20)).keys("jaw-right", Rotation, bite(0, 34, -20));
    attack.keys("frill-left", Scale, bite(1, 1.3f, 0.9f)).keys("frill-right", Scale, bite(1, 1.3f, 0.9f));
    attack.keys("tongue", Y, bite(0, -4, 12));
    return {.clips = {prowl(state::kWalk, 2 * kStride, 5), prowl(state::kStay, 2.4f, 2), attack, shock()},
            .initial = std::string(state::kWalk),
            .overlays = {blinking(3.4f)}};
}

Motion crawl(std::string_view name, float length, float reach, float lag) {
    Motion motion = Motion::loop(name, length);
    motion.swing("rig", X, reach / 10, 1, lag).swing("shell", Scale, 0.025f, 1, lag);
    motion.swing("leg-left", Rotation, reach, 1, lag).swing("leg-right", Rotation, reach, 1, lag);
    return motion;
}

AnimationSet segmentAnimations(int index) {
    // Index 0 runs 0.07 s behind and index 2 runs 0.21 s behind; the + 1 leaves zero lag to the
    // head. At a stride of 0.7 s the wave repeats after ten segments.
    const float lag = kRipple * static_cast<float>(index + 1);
    // Stay loops over twice the stride, so its lag is doubled too: 0.14 of 1.4 s is the same tenth
    // of a loop as 0.07 of 0.7 s.
    return {.clips = {crawl(state::kWalk, kStride, 26, lag), crawl(state::kStay, 2 * kStride, 7, 2 * lag),
                      crawl(state::kAttack, kStride, 12, lag), shock()},
            .initial = std::string(state::kWalk)};
}

AnimationSet tailAnimations() {
    const auto wag = [](std::string_view name, float length) {
        return Motion::loop(name, length).swing("rig", Rotation, 7).swing("fins", Rotation, 16, 1, 0.12f);
    };
    return {.clips = {wag(state::kWalk, 2 * kStride), wag(state::kStay, 2), wag(state::kAttack, kStride), shock()},
            .initial = std::string(state::kWalk)};
}

}  // namespace

void dressBossHead(Object& head) {
    Engine& engine = head.engine();
    addCutOut(addRig(head, kHeadScale), engine.sprite("boss-head"));
    head.add<Animator>(engine.shared("boss head", headAnimations));
}

void dressBossSegment(Object& segment, int index) {
    Engine& engine = segment.engine();
    Object& rig = addRig(segment, kSegmentScale);
    for (const bool right : {false, true}) {
        Object& leg = rig.addChild(right ? "leg-right" : "leg-left");
        leg.transform.localPosition = Vec2(right ? 30 : -30, 12) * kUnit;
        // One claw drawing serves both sides, mirrored for the right leg.
        leg.add<SpriteRenderer>(engine.sprite("boss-leg/claw"), kLegOrder).flipX = right;
    }
    rig.addChild("shell").add<SpriteRenderer>(engine.sprite("boss-segment"));
    // The index is part of the shared name because the clips differ by lag; one name for all would
    // lose the wave.
    segment.add<Animator>(
        engine.shared("boss segment " + std::to_string(index), [index] { return segmentAnimations(index); }));
}

void dressBossTail(Object& tail) {
    Engine& engine = tail.engine();
    Object& rig = addRig(tail, 1.15f);
    addCutOut(rig, engine.sprite("boss-tail"));
    // The thick end stands on the bone.
    rig.transform.localPosition = {0, 0.25f};
    tail.add<Animator>(engine.shared("boss tail", tailAnimations));
}

}  // namespace qx
