#pragma once

#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace qx {

/// Decodes Ogg Vorbis bytes a piece at a time. The bytes must outlive it.
class OggStream {
public:
    explicit OggStream(std::string_view bytes);

    /// False for bytes that are not Ogg Vorbis; such a stream reads as empty.
    bool valid() const { return decoder_ != nullptr; }
    int channels() const;
    std::size_t frames() const;

    /// Fills the buffer with `channels` samples a frame, a mono sound doubled if need be. Returns the samples written.
    std::size_t read(std::span<short> samples, int channels);
    void rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
};

}  // namespace qx
