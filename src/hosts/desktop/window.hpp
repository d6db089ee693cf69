#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "hosts/device.hpp"

namespace qx {

/// A portrait window with a current drawing context. Throws if there is no display to open it on.
class Window {
public:
    Window();

    /// In the display's own pixels.
    Vec2 drawableSize() const;
    /// From a mouse event's coordinates to those pixels.
    Vec2 toPixels(int x, int y) const;
    /// From 128 by 128 RGBA pixels; anything else leaves the system's own icon.
    void setIcon(std::string pixels);
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace qx
