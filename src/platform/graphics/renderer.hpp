#pragma once

#include <vector>

#include "platform/base/geometry.hpp"

namespace qx {

class Assets;
class DrawList;
struct Page;

/// Fills the bound texture with a page.
using PageLoader = void (*)(const Assets& assets, const Page& page);

/// For pages baked as bare pixels. Throws AssetError if the file is missing or cut short.
void loadPixelsFromFile(const Assets& assets, const Page& page);

/// Draws lists with OpenGL ES 2. It belongs to the context that is current when it is made, and goes with it.
class Renderer {
public:
    explicit Renderer(const Assets& assets, PageLoader loadPage = loadPixelsFromFile);

    /// Draws into `viewport` of the current framebuffer and blacks out the rest. Returns the number of draw calls.
    /// A page is loaded when it is first drawn.
    int draw(const DrawList& list, const Rect& viewport);
    /// Loads the pages that the list draws from.
    void load(const DrawList& list);
    /// Loads one more page ahead of need. False when there is none left.
    bool warm();

private:
    unsigned texture(int page);

    const Assets& assets_;
    PageLoader loadPage_;
    std::vector<unsigned> textures_;
    int screenUniform_ = 0;
};

}  // namespace qx
