#pragma once

#include "platform/audio/mixer.hpp"
#include "platform/scene/component.hpp"

namespace qx {

/// Sounds in real time, whatever the time scale. Volume and mute also act on what is already playing.
class AudioSource : public Component {
public:
    AudioClip clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    /// Streams `clip` from its start, in place of what play started before.
    void play();
    /// Plays a short clip over whatever else sounds.
    void playOneShot(AudioClip shot, float volumeScale = 1);
    /// Ends what play started.
    void stop();
    bool isPlaying() const;
};

}  // namespace qx
