#pragma once

#include <string_view>
#include <utility>

#include "platform/animation/clip.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"

namespace qx {

/// Plays an AnimationSet on the poses of its object and the parts below it, so it never fights a tween and play never
/// sees it. A clip or part that does not exist logs a warning that begins with "Missing".
class Animator : public Component {
public:
    /// The set must last for the run: see Engine::shared.
    explicit Animator(const AnimationSet& set) : set_(set) {}

    /// While false, the parts keep the pose they have.
    bool enabled = true;
    bool unscaled = false;
    /// Starts looping clips at a random point, so that neighbours do not move in step.
    bool randomPhase = false;

    /// Cuts to the start of a clip.
    void play(std::string_view state);
    /// Blends to the clip that the trigger leads to.
    void setTrigger(std::string_view trigger);
    void setInteger(std::string_view parameter, int value);
    /// Forgets the parameters and returns to the initial state.
    void rebind();

    bool hasState(std::string_view state) const;
    /// Empty while it rests.
    std::string_view state() const;

    void onEnable() override;
    void onFrame(float deltaTime) override;

private:
    struct Part {
        std::string_view name;
        Handle<Object> object;
        Pose rest;
        Pose blendFrom;
    };

    void bind();
    void enter(std::string_view state, bool blend);
    void applyPose();
    void addClip(const Clip& clip, std::size_t firstTrack, float time);

    const AnimationSet& set_;
    std::vector<Part> parts_;
    std::vector<std::size_t> partOfTrack_;  ///< For every track of the clips, then of the overlays.
    std::vector<std::pair<std::string, int>> integers_;
    bool bound_ = false;
    const Clip* clip_ = nullptr;
    std::size_t firstTrack_ = 0;
    float time_ = 0;
    float blendLeft_ = 0;
    float overlayTime_ = 0;
    bool settled_ = false;  ///< The pose will not change until the state does.
};

}  // namespace qx
