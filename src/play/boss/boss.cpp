/*
 * Animates the boss's body as a chain. On the first frame it measures the body, gives every part
 * its segment component and collects the legs of each bone behind the head. Each ChangeRotations
 * call then passes the headings one bone down the chain, moves every bone to where the one before
 * it stood, and folds or regrows legs by comparing neighbouring headings. Animation changes and
 * damage flashes are handed on to the segment components, so they depend on that first frame
 * having run.
 */
#include "play/boss/boss.hpp"

#include <algorithm>
#include <string>

#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/boss/boss_segment.hpp"
#include "play/mobs/actor_animation.hpp"

namespace qx {
namespace {

constexpr float kHeadFlash = 0.66f;
constexpr float kBodyFlash = 0.45f;

// Dereferences the component without a check, so onFirstFrame must have added it.
BossSegmentAnimationOptions& segmentOf(const Handle<Object>& part) {
    return *part->get<BossSegmentAnimationOptions>();
}

float boneAngle(Heading heading) {
    if (heading == Heading::Down) return 90;
    return heading == Heading::Right ? 180 : 0;
}

Boss::LegsScales legsOf(const Object& bone) {
    Boss::LegsScales legs;
    bone.forEach<SpriteRenderer>([&legs](SpriteRenderer& part) {
        if (part.sorting.order != Boss::kLegOrder) return;
        (part.flipX ? legs.rightLegs : legs.leftLegs).emplace_back(part.object());
        // One scale is kept for the whole bone, that of the last leg found, so its legs should
        // share a size.
        legs.scale = part.transform().localScale;
    });
    return legs;
}

void scaleLegs(const std::vector<Handle<Object>>& legs, Vec2 to, float duration, float delay) {
    for (const Handle<Object>& leg : legs) {
        // An earlier fold or regrowth may still be waiting or running, and would pull the leg to
        // another size.
        tween::kill(leg->transform);
        tween::scale(leg->transform, to, duration).delay(delay);
    }
}

}  // namespace

void Boss::onFirstFrame() {
    const auto& bones = bonesPositions.bones;
    // Two bones make a cell, and the division rounds down: 7 bones give 3 + 1 = 4 cells.
    bossLength = static_cast<int>(bones.size()) / 2 + 1;
    engine().log("bossLength=" + std::to_string(bossLength));

    head->add<BossSegmentAnimationOptions>();
    for (const Handle<Object>& part : bodyParts) part->add<BossSegmentAnimationOptions>();
    tail->add<BossSegmentAnimationOptions>();

    for (std::size_t i = 1; i < bones.size(); ++i) bonesPositions.bonesLegs.push_back(legsOf(*bones[i]));
    engine().log("bonesPositions.bonesLegs.Length=" + std::to_string(bonesPositions.bonesLegs.size()));
}

void Boss::ChangeRotations(Heading where, Vec2 newCoords) {
    auto& [bones, bonesLegs, headings] = bonesPositions;
    // Shifts the headings back by one and drops the last: Down, Down, Left becomes Right, Down,
    // Down when the head turns right. The list must not be empty.
    std::copy_backward(headings.begin(), headings.end() - 1, headings.end());
    headings.front() = where;

    for (std::size_t i = 0; i < bones.size(); ++i) {
        Transform& bone = bones[i]->transform;
        tween::rotate(bone, boneAngle(headings[i]), moveTime_).ease(i == 0 ? bonesEase : moveEase);
        tween::move(bone, i == 0 ? newCoords : bones[i - 1]->transform.position(), moveTime_).ease(moveEase);
        // Legs entry i sits on bone i + 1, so headings[i] is the one ahead and headings[i + 1] its
        // own.
        if (i < bonesLegs.size()) foldLegs(bonesLegs[i], headings[i], headings[i + 1]);
    }
}

/// The legs on the inner side of a corner fold away, and grow back on the straight.
void Boss::foldLegs(const LegsScales& legs, Heading ahead, Heading own) const {
    if (ahead == own) {
        // Growing waits for one full move, while folding below starts at once and takes half a
        // move.
        scaleLegs(legs.leftLegs, legs.scale, moveTime_, moveTime_);
        scaleLegs(legs.rightLegs, legs.scale, moveTime_, moveTime_);
        return;
    }
    // The path never climbs, so a bone heading sideways can only turn down and its own heading
    // settles the side. One heading down may turn either way, so the heading ahead decides.
    const bool rightIsInner = own == Heading::Left || (own == Heading::Down && ahead == Heading::Right);
    scaleLegs(rightIsInner ? legs.rightLegs : legs.leftLegs, Vec2(0), moveTime_ / 2, 0);
}

void Boss::ChangeAnimation(std::string_view toWhat) {
    std::string_view ofBody = toWhat;
    if (toWhat == boss_mode::kWalkAndAttack) ofBody = actor_animation::kWalk;
    if (toWhat == boss_mode::kStayAndAttack) ofBody = actor_animation::kStay;

    // A combined mode has changed ofBody by now, so the head attacks while the rest walks or
    // stays.
    segmentOf(head)._ChangeAnimation(ofBody == toWhat ? toWhat : actor_animation::kAttack);
    for (const Handle<Object>& part : bodyParts) segmentOf(part)._ChangeAnimation(ofBody);
    segmentOf(tail)._ChangeAnimation(ofBody);
}

void Boss::PlayDamageAnim(int bossSegment) {
    // The kill-all strike can come in the very frame of its arrival.
    if (bossLength == 0) return;
    if (bossSegment == 0) {
        segmentOf(head).flash(kHeadFlash);
        segmentOf(bodyParts.front()).flash(kBodyFlash);
    } else if (bossSegment == bossLength - 1) {
        segmentOf(bodyParts.back()).flash(kBodyFlash);
        segmentOf(tail).flash(kBodyFlash);
    } else {
        // The cells between take two parts each, after the one that shares the head's cell: cell 2
        // flashes parts 3 and 4.
        const auto rear = 2 * static_cast<std::size_t>(bossSegment);
        segmentOf(bodyParts[rear - 1]).flash(kBodyFlash);
        segmentOf(bodyParts[rear]).flash(kBodyFlash);
    }
}

}  // namespace qx
