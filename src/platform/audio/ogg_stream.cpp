/*
 * Wraps the stb_vorbis decoder to give interleaved 16-bit samples. If the bytes could not be
 * opened the decoder is null, and the methods check this before they call the library.
 */
#include "platform/audio/ogg_stream.hpp"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace qx {

OggStream::OggStream(std::string_view bytes)
    : decoder_(bytes.empty() ? nullptr
                             : stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                      static_cast<int>(bytes.size()), nullptr, nullptr),
               stb_vorbis_close) {}

int OggStream::channels() const {
    return valid() ? stb_vorbis_get_info(decoder_.get()).channels : 1;
}

std::size_t OggStream::frames() const {
    // The library counts samples for one channel, which is a frame here.
    return valid() ? stb_vorbis_stream_length_in_samples(decoder_.get()) : 0;
}

std::size_t OggStream::read(std::span<short> samples, int channels) {
    if (!valid() || samples.empty()) return 0;
    // Takes the room in shorts but returns frames: 512 shorts for 2 channels hold up to 256
    // frames, reported to the caller as 512 samples. Zero means the end.
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames) * channels;
}

void OggStream::rewind() {
    if (valid()) stb_vorbis_seek_start(decoder_.get());
}

}  // namespace qx
