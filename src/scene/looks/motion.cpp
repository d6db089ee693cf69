/*
 * Builds animation clips by appending keyframe tracks to a single clip, and assembles two
 * ready-made results that way: the blink overlay and a block's set of states. The track helpers
 * work out a list of keys and hand it to `keys`, the one place where offsets are converted and a
 * track is stored. They return the same Motion, so calls chain. Several read the clip's length to
 * place their keys, which is why `once` and `loop` set it before any track is added.
 */
#include "scene/looks/motion.hpp"

#include <utility>

namespace qx::looks {
namespace {

// Offsets and turns rest at 0, scales and opacity at 1, so a swing of -0.15 on Opacity runs
// between 0.85 and 1.15.
float restOf(Channel channel) {
    return channel == Channel::X || channel == Channel::Y || channel == Channel::Rotation ? 0 : 1;
}

}  // namespace

Motion Motion::loop(std::string_view name, float length) {
    Motion motion = once(name, length);
    motion.clip_.loop = true;
    return motion;
}

Motion Motion::once(std::string_view name, float length, std::string_view next) {
    Motion motion;
    motion.clip_.name = name;
    motion.clip_.length = length;
    motion.clip_.next = next;
    return motion;
}

Motion& Motion::keys(std::string_view part, Channel channel, std::vector<Key> keys, float lag) {
    // Only offsets go from design units to cells, so callers must not multiply by kUnit
    // themselves. The list is a copy, and theirs stays as it was.
    if (channel == Channel::X || channel == Channel::Y)
        for (Key& key : keys) key.value *= kUnit;
    clip_.tracks.push_back({std::string(part), channel, std::move(keys), lag});
    return *this;
}

Motion& Motion::swing(std::string_view part, Channel channel, float amount, int beats, float lag) {
    const float rest = restOf(channel);
    // With a length of 1.2 and 2 beats, a beat lasts 0.6: the first peaks at 0.15, dips at 0.45
    // and is back at rest at 0.6.
    const float beat = length() / static_cast<float>(beats);
    std::vector<Key> path{{0, rest}};
    for (int i = 0; i < beats; ++i) {
        const float start = beat * static_cast<float>(i);
        path.push_back({start + beat * 0.25f, rest + amount, Ease::OutSine});
        path.push_back({start + beat * 0.75f, rest - amount, Ease::InOutSine});
        path.push_back({start + beat, rest, Ease::InSine});
    }
    return keys(part, channel, std::move(path), lag);
}

Motion& Motion::hop(std::string_view part, Channel channel, float amount, int beats, float lag) {
    const float rest = restOf(channel);
    const float beat = length() / static_cast<float>(beats);
    std::vector<Key> path{{0, rest}};
    for (int i = 0; i < beats; ++i) {
        const float start = beat * static_cast<float>(i);
        path.push_back({start + beat * 0.5f, rest + amount, Ease::OutQuad});
        path.push_back({start + beat, rest, Ease::InQuad});
    }
    return keys(part, channel, std::move(path), lag);
}

Motion& Motion::squash(std::string_view part, std::vector<Key> heights) {
    std::vector<Key> widths = heights;
    // A height of 1.25 gives a width of 0.8. Heights must not be 0, since each is divided by.
    for (Key& key : widths) key.value = 1 / key.value;
    return keys(part, Channel::ScaleX, std::move(widths)).keys(part, Channel::ScaleY, std::move(heights));
}

Motion& Motion::breathe(std::string_view part, float amount, int beats, float lag) {
    // Opposite signs keep the area nearly constant: 1.1 high by 0.9 wide is 0.99.
    return swing(part, Channel::ScaleY, amount, beats, lag).swing(part, Channel::ScaleX, -amount, beats, lag);
}

Motion& Motion::hold(std::string_view part, Channel channel, float value) {
    return keys(part, channel, {{0, value}});
}

Motion& Motion::spin(std::string_view part, float angle) {
    return keys(part, Channel::Rotation, {{0, 0}, {length(), angle, Ease::Linear}});
}

Motion& Motion::blend(float seconds) {
    clip_.blend = seconds;
    return *this;
}

Clip blinking(float period) {
    // A period of 3 shuts the eyes at 2.84 and opens them at 2.97. Both tracks use the same times,
    // so one drawing replaces the other. The period must be longer than 0.16.
    const float shut = period - 0.16f;
    const float open = period - 0.03f;
    return Motion::loop("Blink", period)
        .keys("eyes", Channel::Opacity, {{0, 1}, {shut, 0, Ease::Hold}, {open, 1, Ease::Hold}})
        .keys("blink", Channel::Opacity, {{0, 0}, {shut, 1, Ease::Hold}, {open, 0, Ease::Hold}});
}

AnimationSet blockAnimations(std::vector<Clip> own) {
    // No next state is given, so the block stays at 1.2 times its size and turned by 6 degrees
    // until another state is played.
    Motion lift = Motion::once(state::kLift, 0.3f).blend(0);
    lift.keys("", Channel::Scale, {{0, 1}, {0.14f, 1.2f, Ease::OutBack}});
    lift.keys("", Channel::Rotation, {{0, 0}, {0.09f, 9, Ease::OutQuad}, {0.3f, 6}});

    Motion slide = Motion::once(state::kSlide, 0.62f, state::kStay).blend(0);
    slide.squash("", {{0, 1.18f}, {0.2f, 1.1f}, {0.36f, 0.86f}, {0.5f, 1.04f}, {0.62f, 1}});

    // It waits unseen while the blocks that merge into it rush together.
    Motion appear = Motion::once(state::kAppear, kMergePull + 0.28f, state::kStay).blend(0);
    // The scale peaks at 0.26 and settles at 1 when the clip ends at 0.42.
    appear.keys("", Channel::Scale,
                {{kMergePull, 0}, {kMergePull + 0.12f, 1.28f, Ease::OutQuad}, {appear.length(), 1}});

    // `own` must hold a clip named kStay: the set starts in it, and both slide and appear go on to
    // it.
    own.insert(own.end(), {lift, slide, appear});
    return {.clips = std::move(own), .initial = std::string(state::kStay)};
}

}  // namespace qx::looks
