/*
 * Poses the parts of an object from clips. Each time, the parts return to their rest poses, the
 * current clip is added, the overlays are added on top, and a running blend mixes the result with
 * the pose shown when the clip was entered. Changes of state go through enter, which binds the
 * parts on first use; onFrame advances the clocks, follows a clip's next and stops working once
 * nothing can move.
 */
#include "platform/animation/animator.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace qx {
namespace {

// Offsets and rotation add up and scales multiply, so that clip and overlays combine. Opacity is
// replaced, so the last track applied wins.
void drive(Pose& pose, Channel channel, float value) {
    switch (channel) {
        case Channel::X: pose.offset.x += value; break;
        case Channel::Y: pose.offset.y += value; break;
        case Channel::Rotation: pose.rotation += value; break;
        case Channel::Scale: pose.scale *= value; break;
        case Channel::ScaleX: pose.scale.x *= value; break;
        case Channel::ScaleY: pose.scale.y *= value; break;
        case Channel::Opacity: pose.opacity = value; break;
    }
}

Pose blended(const Pose& from, const Pose& to, float t) {
    return {mix(from.offset, to.offset, t), mix(from.rotation, to.rotation, t), mix(from.scale, to.scale, t),
            mix(from.opacity, to.opacity, t)};
}

float wrapped(float time, float length) {
    // Rounding down keeps negative times in range too: -0.25 in a length of 2 gives 1.75.
    return time - std::floor(time / length) * length;
}

}  // namespace

void Animator::play(std::string_view state) {
    enter(state, false);
}

void Animator::setTrigger(std::string_view trigger) {
    for (const Transition& transition : set_.transitions) {
        const auto set = std::find_if(integers_.begin(), integers_.end(),
                                      [&](const auto& integer) { return integer.first == transition.parameter; });
        // An integer that was never set counts as 0.
        const int value = set != integers_.end() ? set->second : 0;
        if (transition.trigger == trigger && value == transition.value) return enter(transition.clip, true);
    }
    // With no fitting transition, the trigger itself is taken as the name of a clip.
    enter(trigger, true);
}

// Changes no state by itself; the value is read at the next setTrigger.
void Animator::setInteger(std::string_view parameter, int value) {
    std::erase_if(integers_, [parameter](const auto& integer) { return integer.first == parameter; });
    integers_.emplace_back(parameter, value);
}

void Animator::rebind() {
    integers_.clear();
    enter(set_.initial, false);
}

bool Animator::hasState(std::string_view state) const {
    return std::any_of(set_.clips.begin(), set_.clips.end(), [state](const Clip& clip) { return clip.name == state; });
}

std::string_view Animator::state() const {
    return clip_ ? clip_->name : std::string_view();
}

void Animator::onEnable() {
    constexpr float kLongerThanAnyOverlay = 60;
    overlayTime_ = engine().effectsRandom().real(0, kLongerThanAnyOverlay);
    enter(set_.initial, false);
}

void Animator::onFrame(float deltaTime) {
    const float step = unscaled ? Engine::kStep : deltaTime;
    if (!enabled || settled_ || step == 0) return;
    time_ += step;
    overlayTime_ += step;
    blendLeft_ -= step;

    const bool over = clip_ && !clip_->loop && time_ >= clip_->length;
    // The new clip starts from its own beginning, and enter has already applied its pose.
    if (over && !clip_->next.empty()) return enter(clip_->next, true);
    if (clip_ && clip_->loop) time_ = wrapped(time_, clip_->length);
    applyPose();
    // The end pose was applied just above, so later frames can be skipped until enter clears the
    // flag. Any overlay keeps the animator awake.
    settled_ = (over || !clip_) && blendLeft_ <= 0 && set_.overlays.empty();
}

// Must run before this animator first writes a pose, because it records the current ones as the
// rest poses.
void Animator::bind() {
    bound_ = true;
    for (const auto* clips : {&set_.clips, &set_.overlays}) {
        for (const Clip& clip : *clips) {
            for (const Track& track : clip.tracks) {
                const auto known = std::find_if(parts_.begin(), parts_.end(),
                                                [&track](const Part& part) { return part.name == track.part; });
                // One flat list covers the tracks of all clips and then of all overlays. For a new
                // name this index equals the size of parts_, which is where the part is added
                // below.
                partOfTrack_.push_back(known - parts_.begin());
                if (known != parts_.end()) continue;

                Object* found = track.part.empty() ? &object() : object().descendant(track.part);
                if (!found) engine().warn("Missing animated part: " + object().name + "/" + track.part);
                // A missing part is kept with a null object, so the indices stay right and the
                // warning comes once.
                parts_.push_back({track.part, found, found ? found->transform.pose : Pose{}});
            }
        }
    }
}

void Animator::enter(std::string_view state, bool blend) {
    if (!state.empty() && !hasState(state))
        return engine().warn("Missing animation state: " + object().name + "/" + std::string(state));
    if (!bound_) bind();

    clip_ = nullptr;
    firstTrack_ = 0;
    for (const Clip& clip : set_.clips) {
        if (clip.name == state) {
            clip_ = &clip;
            break;
        }
        // Clips with 2, 3 and 4 tracks start at 0, 2 and 5 in partOfTrack_.
        firstTrack_ += clip.tracks.size();
    }
    time_ = clip_ && clip_->loop && randomPhase ? engine().effectsRandom().real(0, clip_->length) : 0;
    blendLeft_ = clip_ && blend ? clip_->blend : 0;
    settled_ = false;
    // Taken before applyPose overwrites the poses, so a clip entered in the middle of a blend goes
    // on from what is on screen.
    for (Part& part : parts_)
        if (part.object) part.blendFrom = part.object->transform.pose;
    if (enabled) applyPose();
}

void Animator::applyPose() {
    // Without this reset, the adding and multiplying in drive would pile up from frame to frame.
    for (Part& part : parts_)
        if (part.object) part.object->transform.pose = part.rest;
    if (clip_) addClip(*clip_, firstTrack_, time_);

    std::size_t firstTrack = partOfTrack_.size();
    // Goes backwards from the end of the list, so the first overlay is applied last and has the
    // final word on opacity.
    for (auto overlay = set_.overlays.rbegin(); overlay != set_.overlays.rend(); ++overlay) {
        firstTrack -= overlay->tracks.size();
        addClip(*overlay, firstTrack, wrapped(overlayTime_, overlay->length));
    }

    if (blendLeft_ <= 0) return;
    for (Part& part : parts_) {
        if (!part.object) continue;
        Pose& pose = part.object->transform.pose;
        // With a blend of 0.2 and 0.05 left, t is 0.75. The divisor is not zero here, as
        // blendLeft_ was above zero.
        pose = blended(part.blendFrom, pose, 1 - blendLeft_ / clip_->blend);
    }
}

void Animator::addClip(const Clip& clip, std::size_t firstTrack, float time) {
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        Object* part = parts_[partOfTrack_[firstTrack + i]].object.get();
        if (!part) continue;
        // In a loop of length 2, time 0.5 with a lag of 0.75 reads the track at 1.75; a clip that
        // does not loop reads it at -0.25.
        const float lagged = clip.loop && track.lag != 0 ? wrapped(time - track.lag, clip.length) : time - track.lag;
        drive(part->transform.pose, track.channel, sample(track, lagged));
    }
}

}  // namespace qx
