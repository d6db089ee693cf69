/*
 * Forwards to the engine's mixer, which owns the voices; play() stops the earlier stream first, so
 * a source has at most one.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/engine.hpp"

namespace qx {

void AudioSource::play() {
    stop();
    engine().mixer().start(*this, clip, 1, false);
}

void AudioSource::playOneShot(AudioClip shot, float volumeScale) {
    // A muted one-shot never starts, whereas a muted play() runs on silently.
    if (!mute) engine().mixer().start(*this, shot, volumeScale, true);
}

void AudioSource::stop() {
    engine().mixer().stop(*this);
}

bool AudioSource::isPlaying() const {
    return engine().mixer().isPlaying(*this);
}

}  // namespace qx
