#pragma once

#include "platform/graphics/draw_list.hpp"

namespace qx {

class Assets;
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
    /// A shader that reads one of so many pages, and the places of its uniforms.
    struct Program {
        explicit Program(std::size_t pageCount);

        unsigned name;
        int screen;
        int pages;
    };

    void load(std::size_t page);

    const Assets& assets_;
    PageLoader loadPage_;
    Program onePage_;
    Program anyPage_;
    std::bitset<Batch::kMostPages> loaded_;
};

}  // namespace qx
