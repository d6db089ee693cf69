/*
 * Writes the clips that bring a mob's parts to life, based on its gait, its blow and the time
 * between attacks. mobAnimations builds one clip per state plus overlays for habits such as
 * blinking, then removes tracks for parts the drawing lacks. The builders can therefore name arms,
 * tails or sparks freely. Loose parts run behind the body by kLag or twice that. The torso, face
 * and impact are added by the rig and not by the drawing, so their tracks are kept in any case.
 */
#include "scene/looks/mob_motion.hpp"

#include <algorithm>
#include <string>

#include "scene/looks/motion.hpp"

namespace qx::looks {
namespace {

using enum Channel;

constexpr const char* kLeftArm = "arm-left";
constexpr const char* kRightArm = "arm-right";
constexpr const char* kLeftFoot = "foot-left";
constexpr const char* kRightFoot = "foot-right";
/// Leaves, a hat or a fuse.
constexpr const char* kTop = "top";
constexpr const char* kTail = "tail";
constexpr const char* kShadow = "shadow";
constexpr const char* kMouth = "mouth";
/// How far loose things run behind the body.
constexpr float kLag = 0.08f;

Motion stay(const MobManner& manner) {
    const bool flies = manner.gait == Gait::Flutter;
    // Idling takes 2.4 strides but at least 0.7 s: a stride of 0.5 gives 1.2 s, while 0.22 would
    // give 0.53 s and is raised to 0.7.
    Motion motion = Motion::loop(state::kStay, std::max(manner.stride * 2.4f, 0.7f)).blend(0.14f);
    motion.breathe(kTorso, 0.028f).swing(kFace, Y, 1.2f, 1, kLag).swing(kMouth, ScaleY, 0.07f, 1, kLag);
    motion.swing(kTop, Rotation, 4, 1, 2 * kLag).swing(kTail, ScaleX, 0.035f, 1, 2 * kLag);
    if (!flies) return motion.swing(kLeftArm, Rotation, -5, 1, kLag).swing(kRightArm, Rotation, 5, 1, kLag);
    // A flier hovers: the feet move with the torso, and holding them 4 up keeps a swing of 4 from
    // dipping below the ground line. Its arms are left to the wing overlay in habits.
    for (const char* part : {kTorso, kLeftFoot, kRightFoot}) motion.swing(part, Y, 4).hold(part, Y, 4);
    return motion.swing(kShadow, Scale, -0.1f);
}

/// Each foot is up for half of the stride.
void treadFeet(Motion& motion, float lift) {
    const float half = motion.length() / 2;
    const std::vector<Key> step{{0, 0}, {half / 2, lift, Ease::OutQuad}, {half, 0, Ease::InQuad}};
    // The right foot plays the same step half a stride later. With a stride of 0.5 s the left foot
    // is up until 0.25 s, highest at 0.125 s, and the right foot takes over from there.
    motion.keys(kLeftFoot, Y, step).keys(kRightFoot, Y, step, half);
    motion.swing(kLeftFoot, Rotation, -lift).swing(kRightFoot, Rotation, -lift);
}

Motion walk(const MobManner& manner) {
    const float stride = manner.stride;
    Motion motion = Motion::loop(state::kWalk, stride);
    switch (manner.gait) {
        case Gait::March:
            treadFeet(motion, 10);
            // Two hops a stride give the body one bounce for each foot's step.
            motion.hop(kTorso, Y, 5, 2).swing(kTorso, Rotation, -5).breathe(kTorso, 0.035f, 2);
            motion.swing(kLeftArm, Rotation, 18).swing(kRightArm, Rotation, 14);
            break;
        case Gait::Stomp:
            treadFeet(motion, 9);
            motion.hop(kTorso, Y, 4, 2).swing(kTorso, Rotation, -5).swing(kTorso, X, 2).breathe(kTorso, 0.04f, 2, kLag);
            motion.swing(kLeftArm, Y, -3, 1, kLag).swing(kRightArm, Y, 3, 1, kLag);
            motion.swing(kLeftArm, Rotation, 7, 1, kLag).swing(kRightArm, Rotation, 7, 1, kLag);
            break;
        case Gait::Flutter:
            for (const char* part : {kTorso, kLeftFoot, kRightFoot})
                motion.swing(part, X, 5).hop(part, Y, 7, 2).hold(part, Y, 4);
            motion.swing(kTorso, Rotation, -6, 1, kLag).hold(kShadow, Scale, 0.85f);
            break;
        case Gait::Slide:
            motion.breathe(kTorso, 0.09f).swing(kTorso, Rotation, 3, 1, kLag).swing(kTop, Y, 2.5f, 1, 2 * kLag);
            break;
        case Gait::Leap:
            // The torso leaps higher than the feet, 26 against 20, which stretches the mob in the
            // air. The squash below starts and ends at 0.84, so landing runs into the next
            // take-off.
            for (const char* part : {kTorso, kLeftFoot, kRightFoot}) motion.hop(part, Y, part == kTorso ? 26 : 20);
            motion.squash(kTorso, {{0, 0.84f}, {stride * 0.25f, 1.12f}, {stride * 0.75f, 1.03f}, {stride, 0.84f}});
            motion.hop(kLeftFoot, Rotation, 35).hop(kRightFoot, Rotation, -35).hop(kShadow, Scale, -0.3f);
            break;
        case Gait::Scuttle:
            // Two swings a stride last half a stride each, so a delay of stride / 8 puts the right
            // feet a quarter of a swing behind the left.
            motion.swing(kLeftFoot, Rotation, 16, 2).swing(kRightFoot, Rotation, 16, 2, stride / 8);
            motion.swing(kTorso, X, 5).hop(kTorso, Y, 2.5f, 4);
            motion.swing(kLeftArm, Rotation, 6, 1, kLag).swing(kRightArm, Rotation, 10, 1, kLag);
            break;
    }
    // Shared by all gaits. The cases above leave the top's rotation and the tail alone, so nothing
    // is animated twice.
    return motion.swing(kTop, Rotation, -9, 1, kLag)
        .swing(kTail, Rotation, 3, 1, kLag)
        .swing(kTail, ScaleX, 0.06f, 1, kLag);
}

Motion burst() {
    Motion motion = Motion::once(state::kAttack, 0.9f, state::kStay).blend(0.02f);
    motion.keys(kTorso, Scale, {{0, 1}, {0.07f, 1.35f, Ease::OutQuad}, {0.2f, 1.15f}, {0.45f, 1.4f}, {0.9f, 1}});
    // The hurt face replaces the normal one for the whole clip, while twelve quick swings make the
    // body shake.
    motion.swing(kTorso, Rotation, 6, 12).hold(kFace, Opacity, 0).hold("hurt", Opacity, 1);
    motion.keys(kImpact, Opacity, {{0, 1}, {0.25f, 1}, {0.4f, 0}}).spin(kImpact, 90).hold(kImpact, Y, 40);
    return motion.keys(kImpact, Scale, {{0, 1}, {0.1f, 3.6f, Ease::OutCubic}, {0.4f, 2.4f}});
}

Motion attack(const MobManner& manner, float interval) {
    if (manner.blow == Blow::Burst) return burst();

    // The block loses its life as the clip begins, so the wind-up is short and most of it ends the round before.
    constexpr float kHit = 0.08f;
    // The return to rest ends at 0.42 s or at 65% of a short interval: 0.5 s gives 0.325 s.
    // Intervals must stay above about 0.22 s, or this key would come before the end of the hit at
    // 0.14 s.
    const float rested = std::min(0.42f, interval * 0.65f);
    const auto strike = [&](float rest, float windUp, float hit) {
        // The wind-up peaks at `interval`, when the next blow is due, and the next clip starts
        // from that same pose. If no blow follows, the last 0.2 s bring the part back to rest
        // before Stay.
        return std::vector<Key>{{0, windUp},    {kHit, hit, Ease::InQuad}, {kHit + 0.06f, hit},
                                {rested, rest}, {interval, windUp},        {interval + 0.2f, rest}};
    };
    Motion motion = Motion::once(state::kAttack, interval + 0.2f, state::kStay).blend(0.03f);
    motion.keys(kTorso, Y, strike(0, 8, manner.blow == Blow::Butt ? -24 : -15)).squash(kTorso, strike(1, 1.08f, 0.9f));
    // The feet go along with the torso, so the mob lunges as a whole.
    for (const char* foot : {kLeftFoot, kRightFoot}) motion.keys(foot, Y, strike(0, 3, -9));
    motion.keys(kFace, Y, strike(0, 2, -4)).keys(kMouth, Scale, strike(1, 0.9f, 1.2f));
    motion.keys(kTop, Rotation, strike(0, -5, 13), kLag);
    // The burst of the impact appears at once on the hit at 0.08 s, stays until 0.18 s and has
    // faded by 0.26 s.
    motion.keys(kImpact, Opacity, {{0, 0}, {kHit, 1, Ease::Hold}, {kHit + 0.1f, 1}, {kHit + 0.18f, 0}});
    motion.keys(kImpact, Scale, {{kHit, 0.5f}, {kHit + 0.08f, 1.15f, Ease::OutCubic}});
    switch (manner.blow) {
        case Blow::Punch:
            motion.keys(kRightArm, Rotation, strike(0, 15, -135)).keys(kRightArm, X, strike(0, 0, -22));
            return motion.keys(kTorso, Rotation, strike(0, 5, -9)).keys(kLeftArm, Rotation, strike(0, 10, -25));
        case Blow::Slam:
            for (const char* arm : {kLeftArm, kRightArm}) motion.keys(arm, Y, strike(0, 8, -12));
            return motion.keys(kLeftArm, Rotation, strike(0, -50, 24)).keys(kRightArm, Rotation, strike(0, 50, -24));
        case Blow::Pinch:
            // The arm turns almost right round to reach forwards, and the pincer opens in the
            // wind-up and snaps shut on the hit.
            motion.keys(kLeftArm, Rotation, strike(0, -10, 175))
                .keys(kLeftArm, X, strike(0, 0, 8))
                .keys(kLeftArm, Y, strike(0, 0, 22));
            return motion.keys("pincer", Rotation, strike(0, -28, 16));
        // Butt comes here, as Burst has returned above. The head and body do the work and the arms
        // just swing back.
        default:
            return motion.keys(kLeftArm, Rotation, strike(0, 12, -30)).keys(kRightArm, Rotation, strike(0, -12, 30));
    }
}

/// Play may never end a flinch that another animation interrupted, so it ends itself.
Motion flinch() {
    // With no blend the flinch shows from its first frame, which matters in a clip of 0.3 s.
    Motion motion = Motion::once(state::kDeath, 0.3f, state::kStay).blend(0);
    motion.hold(kFace, Opacity, 0).hold("hurt", Opacity, 1).swing(kTorso, X, 4, 5);
    motion.squash(kTorso, {{0, 0.88f}, {0.08f, 1.14f}, {0.3f, 1}}).hop(kTorso, Y, 7).hop(kTop, Y, 7);
    return motion.hop(kLeftArm, Y, 6)
        .hop(kRightArm, Y, 6)
        .swing(kLeftArm, Rotation, 12, 3)
        .swing(kRightArm, Rotation, 12, 3);
}

/// Two hops with the arms thrown up.
Motion greeting() {
    Motion motion = Motion::once(state::kStart, 1.1f, state::kStay);
    motion.hop(kTorso, Y, 20, 2).hop(kLeftFoot, Y, 17, 2).hop(kRightFoot, Y, 17, 2).hop(kShadow, Scale, -0.25f, 2);
    // The squash follows the two hops of 0.55 s each: low at 0 and 0.55, stretched 0.15 s after
    // each take-off.
    motion.squash(kTorso, {{0, 0.85f}, {0.15f, 1.1f}, {0.45f, 1}, {0.55f, 0.85f}, {0.7f, 1.1f}, {1, 1}, {1.1f, 0.9f}});
    motion.hop(kLeftArm, Y, 6, 2).hop(kRightArm, Y, 8, 2).hop(kMouth, Scale, 0.2f, 2);
    motion.swing(kLeftArm, Rotation, -15, 4).swing(kRightArm, Rotation, 12, 4);
    return motion.swing(kTop, Rotation, 10, 2, kLag).swing(kTorso, Rotation, 5);
}

/// What goes on whatever the mob does.
std::vector<Clip> habits(const MobManner& manner) {
    // The blink interval depends on the stride, so different mobs blink at different times: a
    // stride of 0.5 gives 3.1 s.
    std::vector<Clip> clips{blinking(2.1f + manner.stride * 2)};
    clips.push_back(Motion::loop("Fuse", 0.3f).swing("spark", Scale, 0.22f, 2).spin("spark", 360.f / 7));
    // Sweat, tears, steam or speed lines.
    clips.push_back(
        Motion::loop("Extra", manner.stride * 1.4f).swing("extra", Scale, 0.1f).swing("extra", Y, 2, 1, kLag));
    clips.push_back(Motion::loop("Snap", 1.3f)
                        .keys("pincer", Rotation, {{0.7f, 0}, {0.95f, -16}, {1.02f, 12, Ease::InQuad}, {1.3f, 0}})
                        .swing("horn-left", Rotation, 7, 2)
                        .swing("horn-right", Rotation, -7, 2));
    if (manner.gait == Gait::Flutter) {
        // The wings beat on their own 0.24 s loop, whatever the state clip's length is.
        Motion wings = Motion::loop("Wings", 0.24f);
        for (const char* wing : {kLeftArm, kRightArm}) wings.hop(wing, ScaleX, -0.28f).hold(wing, ScaleX, 1.12f);
        clips.push_back(wings.swing(kLeftArm, Rotation, 8).swing(kRightArm, Rotation, -8));
    }
    return clips;
}

void dropAbsentParts(std::vector<Clip>& clips, Sprite drawing) {
    const auto absent = [drawing](const Track& track) {
        // assemble makes these three, so they are missing from the drawing's parts and would be
        // dropped by the search below. A track for the rig itself would need the same exception.
        if (track.part == kTorso || track.part == kFace || track.part == kImpact) return false;
        // Parts are named after their drawing, as in drawing/part.
        const std::string name = drawing->name + '/' + track.part;
        return std::none_of(drawing->parts.begin(), drawing->parts.end(),
                            [&](Sprite part) { return part->name == name; });
    };
    for (Clip& clip : clips) std::erase_if(clip.tracks, absent);
    // Overlays such as Fuse vanish for a mob without a spark. The state clips all move the torso,
    // so none of them is lost here.
    std::erase_if(clips, [](const Clip& clip) { return clip.tracks.empty(); });
}

}  // namespace

AnimationSet mobAnimations(Sprite drawing, const MobManner& manner, float attackInterval) {
    AnimationSet set{.clips = {greeting(), stay(manner), walk(manner), attack(manner, attackInterval), flinch()},
                     .initial = std::string(state::kStay),
                     .overlays = habits(manner)};
    // Runs last, once all clips exist, so the builders need no tests for missing parts.
    dropAbsentParts(set.clips, drawing);
    dropAbsentParts(set.overlays, drawing);
    return set;
}

AnimationSet defeatAnimation(float length) {
    // The last 0.1 s are for shrinking: with a length of 0.34 s the mob reels until 0.24 s. The
    // length must be over 0.2 s to keep the squash keys in order.
    const float reeling = length - 0.1f;
    Motion motion = Motion::once("Defeat", length);
    motion.hold(kFace, Opacity, 0).hold("hurt", Opacity, 1).swing(kTorso, Rotation, 11, 2);
    motion.squash(kTorso, {{0, 0.86f}, {0.1f, 1.1f}, {reeling, 0.92f}}).hop(kTorso, Y, 12);
    // Shrinks the whole rig, feet and shadow included. No state follows, so the mob ends at scale
    // 0.
    const Clip clip = motion.keys(kRig, Scale, {{reeling, 1}, {length, 0, Ease::InQuad}});
    return {.clips = {clip}, .initial = clip.name};
}

}  // namespace qx::looks
