#pragma once

#include <vector>

#include "platform/view/graphic.hpp"

namespace qx {

/// Draws the world in sorting order. It keeps its working memory from frame to frame.
class ScenePainter {
public:
    void paintWorld(DrawList& list, const Object& world, const Affine& view);

private:
    /// A graphic, or else an object with a sorting group.
    struct Item {
        Sorting sorting;
        std::size_t sequence;
        Graphic* graphic;
        const Object* group;
        Affine toScreen;
        Color color;
    };

    void paintGroup(const Object& group, const DrawContext& context);
    void gather(const Object& object, const DrawContext& context);

    /// A stack: the items of each open group lie above those of the group around it.
    std::vector<Item> items_;
};

/// Draws the canvas in hierarchy order.
void paintInterface(DrawList& list, const Object& canvas);

}  // namespace qx
