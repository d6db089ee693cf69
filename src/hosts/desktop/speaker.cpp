/*
 * Keeps a short stretch of mixed sound queued on an SDL audio device. Each feed measures what is
 * still queued and has the mixer fill just the shortfall, so the lead follows the frame time.
 */
#include "hosts/desktop/speaker.hpp"

#include <algorithm>

#include "platform/audio/mixer.hpp"

namespace qx {
namespace {

constexpr int kChannels = 2;
constexpr double kShortestLead = 0.05;
constexpr double kLongestLead = 0.2;

// Counts floats over both channels; the cast comes before the multiplication so that the result is
// whole stereo pairs.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * Mixer::kSampleRate) * kChannels;
}

}  // namespace

Speaker::Speaker() : samples_(samplesIn(kLongestLead)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{
        .freq = Mixer::kSampleRate, .format = AUDIO_F32SYS, .channels = kChannels, .samples = 512};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::feed(Mixer& mixer, double frameSeconds) {
    if (!device_) return;
    const std::size_t wanted = samplesIn(std::clamp(3 * frameSeconds, kShortestLead, kLongestLead));
    const std::size_t queued = SDL_GetQueuedAudioSize(device_) / (sizeof(float) * kChannels) * kChannels;
    if (queued >= wanted) return;
    // `wanted` is clamped to kLongestLead, the length `samples_` was made for, so this never runs
    // past its end.
    const std::span<float> fresh = std::span(samples_).first(wanted - queued);
    mixer.mix(fresh);
    SDL_QueueAudio(device_, fresh.data(), static_cast<Uint32>(fresh.size_bytes()));
}

}  // namespace qx
