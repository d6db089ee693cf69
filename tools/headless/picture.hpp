#pragma once

#include <optional>
#include <string>

#include "platform/graphics/renderer.hpp"

namespace qx {

class Engine;

/// A drawing context without a window, current from its making to its end. Throws DriveError if there can be none.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Renderer& renderer() { return *renderer_; }
    /// Draws at the list's own size, waits until that is done, and returns the number of draw calls.
    int draw(const DrawList& list);

private:
    void* display_;
    void* context_;
    Vec2 size_{0};
    std::optional<Renderer> renderer_;
};

/// Writes the screen as a PNG and returns the number of draw calls. Throws if it cannot.
/// The first picture of a process opens an offscreen drawing context, which then stays.
int writePicture(Engine& engine, const std::string& file);

}  // namespace qx
