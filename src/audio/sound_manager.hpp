#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.hpp"

namespace qx {

/// One named sound.
struct AudioClips {
    std::vector<AudioClip> audioClips;  ///< The variants; each play picks one.
    std::string name;
    bool isMusic = false;
    float Volume = 1;
    bool filterManySounds = false;  ///< The effect sounds at most five times a second.
    /// A sound of the buttons and windows, whose filter counts real time: a pause must not hold its next click.
    bool isInterface = false;
};

/// Plays every sound by its id: effects on one source, music on two that take turns so that it can cross-fade.
/// Fades and the repeat filter run on scaled time, except the filter of the interface's sounds.
class SoundManager final : public Component {
public:
    std::vector<AudioClips> allSounds;
    Handle<AudioSource> effectsSource;
    std::array<Handle<AudioSource>, 2> musicSources;

    /// An unknown id, and the music that is already playing, change nothing.
    void Play(std::string_view whatToPlay);
    void StopMusic();
    /// True silences everything at once. False brings the effects back and fades the music in, unless it was stopped.
    void Pause(bool how);
    /// Applies a sound option. Effects follow at once, the music at its next fade.
    void Unmute(std::string_view what);
    void CrossFade(AudioClip clipToPlay, float maxVolume, float fadingTime, float delay_before_crossFade);

    /// The id of the music playing, or empty.
    const std::string& currentMusic() const { return currentMusic_; }

    void onCreate() override;
    void onFrame(float deltaTime) override;

private:
    struct RecentlyPlayedAudioClips {
        std::string name;
        float time = 0;  ///< For which the effect stays blocked.
        bool unscaled = false;
    };
    static constexpr int kNoSource = -1;

    void PlayMusic(const AudioClips& clip);
    void PlaySound(const AudioClips& clip);
    bool passesRepeatFilter(std::string_view name);
    AudioClip variantOf(const AudioClips& clip) const;

    void Fade(AudioClip playMe, float maxVolume, float fadingTime);
    /// From the volume that the source has now.
    RoutineId fadeSource(Handle<AudioSource> sourceToFade, float endVolume, float duration);
    void stopFades();
    int otherMusicSource() const { return currentMusicSource_ == 0 ? 1 : 0; }

    int currentMusicSource_ = kNoSource;
    float effectsSourceVolume_ = 1;  ///< To restore after a pause.
    RoutineId curSourceFadeRoutine_ = 0;
    RoutineId newSourceFadeRoutine_ = 0;
    std::string currentMusic_;
    float currentMusicMaxVolume_ = 0;
    std::vector<RecentlyPlayedAudioClips> recentlyPlayedAudioClips_;
    bool isPaused_ = false;
    bool musicMuted_ = false;
};

}  // namespace qx
