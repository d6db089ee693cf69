#pragma once

#include <vector>

#include <SDL.h>

namespace qx {

class Mixer;

/// The audio device, fed from the main thread. Without a device it does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Tops the device up with enough to outlast frames that take this long.
    void feed(Mixer& mixer, double frameSeconds);

private:
    SDL_AudioDeviceID device_ = 0;
    std::vector<float> samples_;
};

}  // namespace qx
