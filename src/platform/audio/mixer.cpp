/*
 * Turns the clips that sources start into one stereo stream of floats. start() adds a voice; mix()
 * lets each voice add itself to the buffer block by block, removes those that ended, and then
 * limits the sum. Voices of one clip share its data, which is loaded on first use: a one-shot
 * reads samples decoded once as a whole, while a stream decodes as it plays.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/ogg_stream.hpp"
#include "platform/graphics/assets.hpp"

namespace qx {
namespace {

constexpr std::size_t kMostOneShots = 24;
// Left and right together, so 256 frames or about 6 ms at 44100 Hz. It must stay even, or a block
// would split a stereo pair.
constexpr std::size_t kBlockSamples = 512;
constexpr float kSampleScale = 1.f / 32768;
/// The limiter holds the mix under this level, and lets go over about a quarter of a second.
constexpr float kCeiling = 0.95f;
// The share of the missing gain won back in each frame: after 11025 frames, a quarter of a second,
// about 37% of the gap is left.
constexpr float kLimiterRelease = 4.f / Mixer::kSampleRate;

using Block = std::array<short, kBlockSamples>;

}  // namespace

// Open streams read straight from `bytes`, so these must not change or go away while a voice plays
// the clip.
struct AudioClipData {
    std::string name;
    std::optional<std::string> bytes;
    /// The whole sound, once it has been played as a one-shot.
    std::optional<std::vector<short>> samples;
    int channels = 1;

    const std::string& load(const Assets& assets) {
        // A file that was not found is remembered too, so it is not looked for again.
        if (!bytes) bytes = assets.file("sounds/" + name + ".ogg").value_or("");
        return *bytes;
    }

    const std::vector<short>& decode(const Assets& assets) {
        if (samples) return *samples;
        OggStream stream(load(assets));
        channels = std::min(stream.channels(), 2);
        samples.emplace(stream.frames() * channels);
        // Trims the buffer to what was really decoded, in case that is less than the stream's
        // stated length.
        samples->resize(stream.read(*samples, channels));
        return *samples;
    }
};

struct Mixer::Voice {
    Handle<AudioSource> source;  ///< Absent once the voice has ended.
    AudioClip clip;
    float volume;
    bool oneShot;
    float gain;  ///< As last mixed; it slides to a new value, so that fades do not crackle.
    std::size_t position = 0;
    std::optional<OggStream> stream;

    float wantedGain() const { return source->mute ? 0 : source->volume * volume; }

    /// Reads the next stereo samples; fewer than asked for at the end.
    std::size_t read(const Assets& assets, std::span<short> out) {
        return oneShot ? readDecoded(assets, out) : readStreamed(assets, out);
    }

    std::size_t readDecoded(const Assets& assets, std::span<short> out) {
        const std::vector<short>& samples = clip->decode(assets);
        std::size_t written = 0;
        // Position counts samples, not frames. For a mono clip both lines read the same sample;
        // for stereo the second reads the right one.
        for (; written < out.size() && position < samples.size(); position += clip->channels) {
            out[written++] = samples[position];
            out[written++] = samples[position + clip->channels - 1];
        }
        return written;
    }

    std::size_t readStreamed(const Assets& assets, std::span<short> out) {
        // Opened at the first mix, so starting a voice reads no file.
        if (!stream) stream.emplace(clip->load(assets));
        const std::size_t written = stream->read(out, 2);
        if (written == out.size() || !source->loop) return written;
        // The rest of the block is filled from the start of the sound, so a loop has no gap; a
        // short count would make addTo end the voice.
        stream->rewind();
        return written + stream->read(out.subspan(written), 2);
    }

    void addTo(const Assets& assets, std::span<float> out) {
        Block block;
        const std::size_t count = read(assets, std::span(block).first(out.size()));
        // Spreads a change of gain over the block: from 0 to 1 in 512 samples, sample 256 is mixed
        // at 0.5.
        const float slope = (wantedGain() - gain) / static_cast<float>(out.size());
        for (std::size_t i = 0; i < count; ++i)
            out[i] += static_cast<float>(block[i]) * kSampleScale * (gain + slope * static_cast<float>(i));
        gain = wantedGain();
        // Only marks the voice as ended, because mix() is still walking through voices_ and erases
        // it afterwards.
        if (count < out.size()) source = nullptr;
    }
};

Mixer::Mixer(const Assets& assets) : assets_(assets) {}

// Defined here because the header only declares Voice and AudioClipData, and unique_ptr needs the
// whole type to destroy them.
Mixer::~Mixer() = default;

AudioClip Mixer::clip(std::string_view name) {
    // The same name gives the same pointer each time, and it stays valid as the map grows because
    // the data is held by unique_ptr.
    auto& known = clips_[std::string(name)];
    if (!known) known = std::make_unique<AudioClipData>(AudioClipData{.name = std::string(name)});
    return known.get();
}

ClipMeasures Mixer::measure(AudioClip clip) const {
    OggStream stream(clip->load(assets_));
    if (!stream.valid()) throw AssetError("The sound " + clip->name + " is missing or damaged");
    ClipMeasures measures;
    Block block;
    while (const std::size_t count = stream.read(block, 2)) {
        // The count covers both channels: 88200 samples are 44100 frames, or one second.
        measures.seconds += static_cast<double>(count) / 2 / kSampleRate;
        for (std::size_t i = 0; i < count; ++i)
            measures.peak = std::max(measures.peak, std::abs(static_cast<float>(block[i])) * kSampleScale);
    }
    return measures;
}

void Mixer::mix(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.f);
    if (silenced) return;

    for (std::size_t done = 0; done < samples.size(); done += kBlockSamples) {
        const std::span<float> block = samples.subspan(done, std::min(kBlockSamples, samples.size() - done));
        for (const auto& voice : voices_)
            if (voice->source) voice->addTo(assets_, block);
    }
    std::erase_if(voices_, [](const auto& voice) { return !voice->source; });

    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // The louder side sets one gain for both, so limiting does not shift the stereo balance.
        const float level = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        limiterGain_ += (1 - limiterGain_) * kLimiterRelease;
        // Cuts at once, after the slow release: a level of 1.9 brings the gain to 0.5, and so the
        // output to 0.95.
        if (level * limiterGain_ > kCeiling) limiterGain_ = kCeiling / level;
        samples[i] *= limiterGain_;
        samples[i + 1] *= limiterGain_;
    }
}

void Mixer::start(AudioSource& source, AudioClip clip, float volume, bool oneShot) {
    if (!clip) return;
    const auto isOneShot = [](const auto& voice) { return voice->oneShot; };
    // Voices are added at the back, so the first one-shot found is the oldest; it makes room for
    // the new one.
    if (static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), isOneShot)) >= kMostOneShots)
        voices_.erase(std::find_if(voices_.begin(), voices_.end(), isOneShot));

    Voice& voice = *voices_.emplace_back(std::make_unique<Voice>(Voice{source, clip, volume, oneShot, 0}));
    // A one-shot keeps its attack; a stream slides in, as its volume is often set after it starts.
    if (oneShot) voice.gain = voice.wantedGain();
    if (onPlay) onPlay(clip->name);
}

void Mixer::stop(const AudioSource& source) {
    // One-shots are left to play out, which is why isPlaying does not count them either.
    std::erase_if(voices_, [&source](const auto& voice) { return !voice->oneShot && voice->source == &source; });
}

bool Mixer::isPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&source](const auto& voice) { return !voice->oneShot && voice->source == &source; });
}

}  // namespace qx
