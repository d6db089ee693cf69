/*
 * Builds a tower's look under a rig child: the cut-out drawing, its aim, its sparks and its
 * animations. dressTower picks the drawing from the colour, and towerAnimations picks a resting
 * loop and an attack clip that returns to it. Both address the drawing's parts by name, so a part
 * renamed in a drawing must be renamed here as well.
 */
#include "scene/looks/tower_looks.hpp"

#include <algorithm>
#include <string>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/combat/aim.hpp"
#include "play/ids.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/palette.hpp"
#include "scene/looks/sparks.hpp"

namespace qx::looks {
namespace {

using enum Channel;

constexpr float kScale = 1.1f;
constexpr float kRaise = 10 * kUnit;
constexpr const char* kHead = "head";

Motion idle(float length) {
    return Motion::loop(state::kStay, length).blend(0.15f);
}

Motion fire(float length = 0.36f) {
    return Motion::once(state::kAttack, length, state::kStay).blend(0.02f);
}

/// Crouch, spring, recover.
std::vector<Key> recoil(float strength) {
    // Scale factors around 1. A strength of 0.2 gives 0.8 at 0.05 s, 1.2 at 0.12 s and 1 again at
    // 0.34 s, just inside the default attack of 0.36 s.
    return {
        {0, 1}, {0.05f, 1 - strength, Ease::OutQuad}, {0.12f, 1 + strength, Ease::OutQuad}, {0.34f, 1, Ease::OutBack}};
}

AnimationSet states(const Motion& stay, const Motion& attack) {
    return blockAnimations({stay, attack});
}

AnimationSet towerAnimations(std::string_view color) {
    if (color == color_id::kRed)
        return states(idle(2).swing(kHead, Y, 2.5f).hold(kHead, Y, 2),
                      fire(0.6f).hop(kHead, Scale, 0.1f).swing(kHead, X, 1.2f, 8).hold(kHead, Y, 2));
    if (color == color_id::kGreen)
        return states(
            idle(2.2f).swing(kHead, Rotation, 3),
            fire(0.8f)
                .keys(kHead, Rotation, {{0, 0}, {0.08f, 24}, {0.24f, -19}, {0.42f, 12}, {0.6f, -6}, {0.8f, 0}})
                .squash("rig", recoil(0.05f)));
    if (color == color_id::kYellow)
        return states(idle(1.3f).breathe(kHead, 0.025f), fire().squash(kHead, recoil(0.2f)).swing(kHead, X, 2, 6));
    if (color == color_id::kPurple)
        return states(idle(1.8f).breathe(kHead, 0.03f).swing(kHead, Rotation, 2.5f, 1, 0.3f),
                      fire().keys(kHead, Scale, recoil(0.17f)));
    if (color == color_id::kGrey)
        return states(idle(3).swing(kHead, Rotation, 4),
                      fire(0.28f).squash(kHead, {{0, 1}, {0.05f, 0.8f, Ease::OutQuad}, {0.28f, 1, Ease::OutBack}}));
    if (color == booster_id::kSuperTower)
        return states(idle(1.5f).swing("orb", Y, 2.5f).swing("orb", Rotation, 12, 1, 0.3f),
                      fire().squash(kHead, recoil(0.06f)).hop("orb", Scale, 0.35f));
    if (color == color_id::kStar) {
        // The set is built first and adjusted afterwards, since the halo's overlay is a third clip
        // beside the resting and attack ones.
        AnimationSet set =
            states(idle(2.2f).swing("body", Y, 3.5f).swing("body", Rotation, 5, 1, 0.4f).swing("shadow", Scale, -0.1f),
                   fire(0.45f)
                       .keys("body", Scale, recoil(0.2f))
                       .keys("body", Rotation, {{0, 0}, {0.45f, -360, Ease::OutCubic}}));
        // A whole turn must not be unwound by the blend into rest.
        set.clips.front().blend = 0;
        set.overlays = {Motion::loop("Halo", 2.4f).spin("halo", 72).swing("halo", Scale, 0.06f, 2)};
        return set;
    }
    // Any colour not named above ends here, blue among them.
    return states(idle(1.9f).breathe(kHead, 0.02f), fire().squash(kHead, recoil(0.2f)));
}

/// Leans the head towards what it shoots at, by `reach` degrees at most.
void followTargets(Object& tower, Object& head, float reach) {
    // The callback holds a reference to the head, so the head must live as long as the tower's
    // Aim; as a part of the tower's own rig it does.
    tower.add<Aim>([&head, reach](Vec2, Vec2 target) {
        // Zero is straight up and a target to the left gives a positive angle. A target at (1, 1)
        // gives -45 degrees, which a reach of 55 lets through and a reach of 14 cuts to -14.
        const float turn = degrees(std::atan2(-target.x, target.y));
        head.transform.localRotation = std::clamp(turn, -reach, reach);
    });
}

}  // namespace

void dressTower(Object& tower, std::string_view color) {
    Engine& engine = tower.engine();
    const bool star = color == color_id::kStar;
    const bool super = color == booster_id::kSuperTower;
    const std::string drawing = star ? "star" : super ? "tower-super" : "tower-" + std::string(color);

    Object& rig = tower.addChild("rig");
    // This has to come before the `child` lookups below, which dereference the parts it makes.
    addCutOut(rig, engine.sprite(drawing));
    rig.transform.localScale = Vec2(kScale);
    // The super tower's drawing is a quarter of a cell taller.
    rig.transform.localPosition = {0, kRaise + (super ? kScale / 8 : 0)};

    // The attack clips of grey and blue have no rotation track for the head, unlike green's, so
    // they do not compete with the aimed angle.
    if (color == color_id::kGrey) followTargets(tower, *rig.child(kHead), 55);
    if (color == color_id::kBlue) followTargets(tower, *rig.child(kHead), 14);
    if (star) Sparks(rig).stream().over({0.9f, 0.9f}).twinkles(3, 0.05f);
    if (super) Sparks(*rig.child("orb")).stream().twinkles(5, 0.3f, {palette::kIce, kWhite}).size = {0.12f, 0.24f};

    // The set is requested under the drawing's name, which differs wherever the animations do.
    tower.add<Animator>(engine.shared(drawing, [color] { return towerAnimations(color); })).randomPhase = true;
}

}  // namespace qx::looks
