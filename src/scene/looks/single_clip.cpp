/*
 * Wraps one clip as an animation set and gives an object an animator for it.
 */
#include "scene/looks/single_clip.hpp"

#include <string>

#include "platform/engine.hpp"

namespace qx {

Animator& addClip(Object& object, const Clip& clip) {
    const auto make = [&clip] { return AnimationSet{.clips = {clip}, .initial = clip.name}; };
    return object.add<Animator>(object.engine().shared(clip.name, make));
}

// The last key repeats the first value, so a looped track joins without a jump.
Track thereAndBack(std::string_view part, Channel channel, float from, float to, float period, float lag) {
    return {std::string(part), channel, {{0, from}, {period / 2, to}, {period, from}}, lag};
}

}  // namespace qx
