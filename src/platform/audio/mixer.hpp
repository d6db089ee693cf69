#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Assets;
class AudioSource;

/// A baked sound, "sounds/<name>.ogg". Nothing is read until it is first mixed.
struct AudioClipData;
/// Null for none. Valid for as long as the mixer.
using AudioClip = AudioClipData*;

struct ClipMeasures {
    double seconds = 0;
    float peak = 0;
};

/// Mixes the audio sources in software. The host pulls samples from it between steps, on the same thread.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    explicit Mixer(const Assets& assets);
    ~Mixer();

    AudioClip clip(std::string_view name);
    /// Decodes the whole clip. Throws AssetError if it is missing or damaged.
    ClipMeasures measure(AudioClip clip) const;

    /// Fills the buffer with left and right samples in turn, all within -1 to 1.
    void mix(std::span<float> samples);

    /// While set, all is silent and stands still, whatever the sources say.
    bool silenced = false;
    /// Told the name of each clip that starts.
    std::function<void(std::string_view)> onPlay;

private:
    friend class AudioSource;
    struct Voice;

    void start(AudioSource& source, AudioClip clip, float volume, bool oneShot);
    void stop(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;

    const Assets& assets_;
    std::map<std::string, std::unique_ptr<AudioClipData>, std::less<>> clips_;
    std::vector<std::unique_ptr<Voice>> voices_;
    float limiterGain_ = 1;
};

}  // namespace qx
