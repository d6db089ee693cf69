#pragma once

#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

class Assets;
class DrawList;

/// Draws lists with OpenGL ES 2. It belongs to the context that is current when it is made, and goes with it.
class Renderer {
public:
    explicit Renderer(const Assets& assets);

    /// Draws into `viewport` of the current framebuffer and blacks out the rest. Returns the number of draw calls.
    /// A page is loaded when it is first drawn; that throws AssetError if it is missing.
    int draw(const DrawList& list, const Rect& viewport);

private:
    unsigned texture(int page);

    const Assets& assets_;
    std::vector<unsigned> textures_;
    int screenUniform_ = 0;
};

}  // namespace qx
