/*
 * Play finds the entry for an id and branches: an effect passes the optional repeat filter and
 * becomes a one-shot, while music goes through PlayMusic and CrossFade to Fade, which swaps the
 * two music sources. Running fades write a source's volume every frame, so StopMusic, Pause and
 * Fade cancel them before starting their own. allSounds and effectsSource must be set before
 * onCreate, which builds the filter timers and reads the volume.
 */
#include "audio/sound_manager.hpp"

#include <algorithm>
#include <cmath>

#include "audio/sound_option.hpp"
#include "platform/engine.hpp"

namespace qx {
namespace {

constexpr float kRepeatFilterTime = 0.2f;
constexpr float kFadeTime = 0.5f;
constexpr float kFirstMusicFadeTime = 0.1f;
/// Long enough for the saved sound option to be applied before anything is heard.
constexpr float kFirstMusicDelay = 0.5f;

// Returns a pointer into the container, valid until that container changes, or null. The first of
// several equal names wins.
auto* findByName(auto& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(), [name](const auto& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void SoundManager::onCreate() {
    // A filtered sound that gets no timer here would stay silent, since passesRepeatFilter refuses
    // a name it can't find.
    for (const AudioClips& sound : allSounds)
        if (sound.filterManySounds)
            recentlyPlayedAudioClips_.push_back({.name = sound.name, .unscaled = sound.isInterface});
    effectsSourceVolume_ = effectsSource->volume;
}

void SoundManager::onFrame(float deltaTime) {
    for (RecentlyPlayedAudioClips& timer : recentlyPlayedAudioClips_)
        if (timer.time > 0) timer.time -= timer.unscaled ? Engine::kStep : deltaTime;
}

void SoundManager::Play(std::string_view whatToPlay) {
    const AudioClips* sound = findByName(allSounds, whatToPlay);
    if (!sound || sound->audioClips.empty()) return;
    if (sound->isMusic) {
        if (currentMusic_ != whatToPlay) PlayMusic(*sound);
    } else if (!sound->filterManySounds || passesRepeatFilter(whatToPlay)) {
        PlaySound(*sound);
    }
}

void SoundManager::StopMusic() {
    stopFades();
    // Clearing the name lets Play start the same music again later.
    currentMusic_.clear();
    if (currentMusicSource_ == kNoSource) return;
    musicSources[otherMusicSource()]->stop();  // Its fade-out may just have been cut short.
    newSourceFadeRoutine_ = fadeSource(musicSources[currentMusicSource_], 0, kFadeTime);
}

void SoundManager::Pause(bool how) {
    engine().log(how ? "SoundManager Pause - True" : "SoundManager Pause - False");
    // Only the first of several pauses saves the volume. With 0.8 saved and the source now at 0,
    // saving again would store 0 and keep the effects silent after the pause.
    if (how && !isPaused_) effectsSourceVolume_ = effectsSource->volume;
    isPaused_ = how;
    stopFades();

    effectsSource->volume = how ? 0 : effectsSourceVolume_;
    if (how) {
        for (const Handle<AudioSource>& source : musicSources) source->volume = 0;
    } else if (currentMusicSource_ != kNoSource) {
        musicSources[otherMusicSource()]->stop();  // Its fade-out may have been cut short.
        const Handle<AudioSource> current = musicSources[currentMusicSource_];
        // Music that was stopped stays stopped, so a result window keeps its quiet after an advert or a notice.
        const bool stopped = currentMusic_.empty();
        // The source has no clip while the first music still waits for its delay. It may also have
        // been stopped by a fade to 0 while music was muted, hence the restart.
        if (!musicMuted_ && !stopped && current->clip && !current->isPlaying()) current->play();
        newSourceFadeRoutine_ = fadeSource(current, stopped ? 0 : currentMusicMaxVolume_, kFadeTime);
    }
}

void SoundManager::Unmute(std::string_view what) {
    engine().log(std::string("Unmute - ").append(what));
    // Mute is separate from volume, so the level that Pause saves and restores is unaffected.
    effectsSource->mute = !sound_option::hasEffects(what);
    musicMuted_ = !sound_option::hasMusic(what);
}

void SoundManager::CrossFade(AudioClip clipToPlay, float maxVolume, float fadingTime, float delay_before_crossFade) {
    // kNoSource can't index musicSources. Naming source 0 as current makes the first Fade play on
    // source 1.
    if (currentMusicSource_ == kNoSource) currentMusicSource_ = 0;
    if (delay_before_crossFade <= 0) return Fade(clipToPlay, maxVolume, fadingTime);
    routines().after(delay_before_crossFade, [=, this] { Fade(clipToPlay, maxVolume, fadingTime); });
}

void SoundManager::PlayMusic(const AudioClips& clip) {
    currentMusic_ = clip.name;
    currentMusicMaxVolume_ = clip.Volume;
    const bool first = currentMusicSource_ == kNoSource;
    CrossFade(variantOf(clip), clip.Volume, first ? kFirstMusicFadeTime : kFadeTime, first ? kFirstMusicDelay : 0);
}

void SoundManager::PlaySound(const AudioClips& clip) {
    effectsSource->playOneShot(variantOf(clip), clip.Volume);
}

bool SoundManager::passesRepeatFilter(std::string_view name) {
    RecentlyPlayedAudioClips* timer = findByName(recentlyPlayedAudioClips_, name);
    // A refused play leaves the timer alone, so a steady stream of requests still sounds every 0.2
    // seconds.
    if (!timer || timer->time > 0) return false;
    timer->time = kRepeatFilterTime;
    return true;
}

AudioClip SoundManager::variantOf(const AudioClips& clip) const {
    return engine().effectsRandom().pick(clip.audioClips);
}

void SoundManager::Fade(AudioClip playMe, float maxVolume, float fadingTime) {
    const Handle<AudioSource> earlier = musicSources[currentMusicSource_];
    currentMusicSource_ = otherMusicSource();
    const Handle<AudioSource> next = musicSources[currentMusicSource_];
    next->clip = playMe;
    next->loop = true;
    next->volume = 0;
    next->play();

    // An old fade may still be driving either source and would compete with the new ones for its
    // volume.
    stopFades();
    curSourceFadeRoutine_ = fadeSource(earlier, 0, fadingTime);
    newSourceFadeRoutine_ = fadeSource(next, maxVolume, fadingTime);
}

RoutineId SoundManager::fadeSource(Handle<AudioSource> sourceToFade, float endVolume, float duration) {
    const float from = sourceToFade->volume;
    // While music is muted even a fade-in aims at 0, which ends in stopping the source.
    const float to = musicMuted_ ? 0 : std::clamp(endVolume, 0.f, 1.f);
    const double startTime = engine().time().scaled;
    const auto step = [=, this] {
        const auto elapsed = static_cast<float>(engine().time().scaled - startTime);
        // From 0 to 0.8 over 0.5 seconds, the volume is 0.4 after 0.25. At the end it is set to
        // exactly the target, so the comparison below is reliable; a zero duration gets there
        // without dividing.
        sourceToFade->volume = elapsed < duration ? std::lerp(from, to, elapsed / duration) : to;
        if (sourceToFade->volume != to) return true;
        if (to == 0) sourceToFade->stop();
        return false;
    };
    // The first step runs at once, and a routine is registered only if the target is not reached
    // yet.
    return step() ? routines().eachFrame(step) : 0;
}

void SoundManager::stopFades() {
    routines().stop(curSourceFadeRoutine_);
    routines().stop(newSourceFadeRoutine_);
}

}  // namespace qx
