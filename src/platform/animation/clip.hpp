#pragma once

#include <string>
#include <vector>

#include "platform/base/ease.hpp"

namespace qx {

/// What a track drives of its part's pose. X, Y and Rotation add to the rest place and the scales multiply it, so
/// several tracks may drive one channel. Opacity is set outright.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
};

struct Track {
    std::string part;  ///< The name of an object below the animator's, or empty for that object itself.
    Channel channel = Channel::X;
    std::vector<Key> keys;  ///< In order of time. The first and last values hold before and after them.
    float lag = 0;          ///< Seconds by which the track runs behind its clip.
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::string next;     ///< Follows a clip that does not loop; without one the last pose holds.
    float blend = 0.08f;  ///< Seconds over which a trigger or `next` eases into this clip.
};

/// Sends a trigger to a clip of another name, while an integer parameter has a value.
struct Transition {
    std::string trigger;
    std::string parameter;
    int value = 0;
    std::string clip;
};

/// A state machine whose states are clips. A trigger leads from any state to the clip of its name.
struct AnimationSet {
    std::vector<Clip> clips;
    std::string initial;  ///< Plays whenever the object is shown. If empty, the object rests.
    /// Loop on top of every state, from a random point: a blink, a flickering fuse.
    std::vector<Clip> overlays;
    std::vector<Transition> transitions;
};

/// The track's value at a time of its clip.
float sample(const Track& track, float time);

}  // namespace qx
