/*
 * Picking and trigger contacts work on one list of handles, which colliders join when they are
 * attached. reportContacts() drops the dead ones, then sweeps each trigger that is present from
 * its last position to its current one and calls back for what it newly met. All sweeps share
 * contacts_, so a callback must not call reportContacts() itself.
 */
#include "platform/input/physics.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace qx {
namespace {

/// The fraction of `way` at which a moving box first meets a standing one.
std::optional<float> firstMeeting(const Rect& moving, Vec2 way, const Rect& standing) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float near = standing.min[axis] - moving.max[axis];
        const float far = standing.max[axis] - moving.min[axis];
        if (way[axis] == 0) {
            if (near >= 0 || far <= 0) return std::nullopt;
            continue;
        }
        // Narrows the span of the way in which the boxes overlap on both axes. A box from 0 to 1
        // that moves by 4 towards one from 3 to 4 enters at 2/4 and would leave at 4/4. Taking min
        // and max handles movement in either direction.
        enter = std::max(enter, std::min(near / way[axis], far / way[axis]));
        leave = std::min(leave, std::max(near / way[axis], far / way[axis]));
    }
    return enter < leave ? std::optional(enter) : std::nullopt;
}

bool isPresent(const Collider* collider) {
    return collider && collider->object().activeInHierarchy() && !collider->object().doomed();
}

}  // namespace

void Collider::setTrigger(std::function<void(Collider&, Vec2)> onContact) {
    onContact_ = std::move(onContact);
    sweptTo_ = transform().position();
    touching_.reserve(8);
}

Rect Collider::worldBox() const {
    return transform().localToWorld().bounds(box);
}

void Collider::onAttach() {
    engine().physics().add(*this);
}

Collider* Physics::pick(Vec2 point) const {
    Collider* best = nullptr;
    for (const Handle<Collider>& handle : colliders_) {
        Collider* collider = handle.get();
        if (!isPresent(collider) || !collider->worldBox().contains(point)) continue;
        // The list is in order of attachment, so >= lets the newest win a tie.
        if (!best || collider->priority >= best->priority) best = collider;
    }
    return best;
}

void Physics::reportContacts() {
    std::erase_if(colliders_, [](const Handle<Collider>& collider) { return !collider; });
    // The count is taken beforehand: triggers that a callback attaches wait for the next call. New
    // colliders go to the end, so the indices hold.
    for (std::size_t i = 0, count = colliders_.size(); i < count; ++i)
        if (colliders_[i]->onContact_ && isPresent(colliders_[i].get())) sweep(*colliders_[i]);
}

void Physics::sweep(Collider& trigger) {
    const Vec2 from = trigger.sweptTo_;
    trigger.sweptTo_ = trigger.transform().position();
    const Vec2 way = trigger.sweptTo_ - from;
    const Rect end = trigger.worldBox();
    // The present box moved back along the way, so a change of size or rotation is not swept.
    const Rect start{end.min - way, end.max - way};

    contacts_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* other = colliders_[i].get();
        if (other == &trigger || !isPresent(other)) continue;
        if (const auto fraction = firstMeeting(start, way, other->worldBox())) contacts_.push_back({*fraction, i});
    }
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) {
        return std::pair(a.fraction, a.collider) < std::pair(b.fraction, b.collider);
    });

    auto& touching = trigger.touching_;
    for (const Contact& contact : contacts_) {
        Collider* other = colliders_[contact.collider].get();
        // Callbacks may hide or destroy the trigger or a collider further along, so both are
        // checked again before each report.
        if (!isPresent(&trigger)) break;
        if (!isPresent(other) || std::find(touching.begin(), touching.end(), other) != touching.end()) continue;
        touching.emplace_back(other);
        trigger.onContact_(*other, from + way * contact.fraction);
    }
    // Whatever the box no longer overlaps at the end of its way is forgotten, so entering it again
    // is reported again.
    std::erase_if(touching,
                  [&end](const Handle<Collider>& other) { return !other || !other->worldBox().overlaps(end); });
}

}  // namespace qx
