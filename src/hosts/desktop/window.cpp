/*
 * Opens a portrait SDL window with an OpenGL ES 2 context and converts mouse coordinates to
 * drawable pixels. The video subsystem comes up first, then the window, then the context, and the
 * members are destroyed in the reverse order. A failure at one of these steps throws
 * std::runtime_error.
 */
#include "hosts/desktop/window.hpp"

#include <stdexcept>

namespace qx {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Nine tenths of the desktop's height, in steps that keep 9:16 exact.
int startingHeight() {
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A usable height of 1080 gives 972, cut to 960, and so a width of exactly 540. Both ends of
    // the clamp are multiples of 16 too.
    return std::clamp(desktop.h * 9 / 10 / 16 * 16, 320, 1280);
}

}  // namespace

Window::Video::Video() {
    // Left to itself SDL falls back to a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("There is no display to open a window on");
    // Hints for the driver have to be set before SDL_Init, which picks it. X11 is tried first even
    // under Wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

Window::Window() {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const int height = startingHeight();
    window_.reset(SDL_CreateWindow("Quillex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("Cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(std::string pixels) {
    constexpr int kSide = 128;
    constexpr int kRowBytes = 4 * kSide;
    if (pixels.size() != std::size_t{kSide} * kRowBytes) return;
    // The surface borrows the memory of `pixels` instead of copying it, so it must not outlive the
    // string.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kRowBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

Vec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::toPixels(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // The half aims at the middle of the point. With a window 540 wide and a drawable of 1080, x =
    // 10 becomes 21.
    return (Vec2(x, y) + 0.5f) * drawableSize() / Vec2(size);
}

}  // namespace qx
