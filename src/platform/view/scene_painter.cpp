/*
 * Draws a tree of objects, handing transform, colour and opacity down from parent to child. For
 * the world, gather flattens a tree into items_, then paintGroup sorts that stretch and draws it,
 * calling itself for each nested sorting group. The interface is not sorted: paintInOrder draws an
 * object's graphics, then its children in list order, and can clip them. Both ways go through
 * enter, which drops an object together with its whole subtree.
 */
#include "platform/view/scene_painter.hpp"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/graphics/draw_list.hpp"
#include "platform/scene/object.hpp"

namespace qx {
namespace {

/// The context in which an object draws; nothing if neither it nor its children can be seen.
std::optional<DrawContext> enter(const Object& object, const DrawContext& outer) {
    if (!object.activeSelf()) return std::nullopt;
    const Color color = (outer.color * object.color).faded(object.transform.pose.opacity);
    if (color.a <= 0) return std::nullopt;
    const Affine toScreen = outer.toScreen * object.transform.drawnToParent();
    // The test drops the children too, so drawBounds, in the object's local space, has to take in
    // whatever they draw.
    if (object.drawBounds && !toScreen.bounds(*object.drawBounds).overlaps(outer.list.clip())) return std::nullopt;
    return DrawContext{outer.list, toScreen, color};
}

void paintInOrder(const Object& object, const DrawContext& outer) {
    const std::optional<DrawContext> context = enter(object, outer);
    if (!context) return;
    for (Graphic* graphic : object.graphics())
        if (graphic->color.a > 0) graphic->draw(*context);

    DrawList& list = outer.list;
    const Rect outerClip = list.clip();
    // The object's own graphics are already drawn, so only its children are clipped. Intersecting
    // means that a nested clip can only shrink the outer one.
    if (object.clipsChildren) list.setClip(outerClip.intersection(context->toScreen.bounds(object.transform.rect())));
    for (const Object* child : object.children()) paintInOrder(*child, *context);
    if (object.clipsChildren) list.setClip(outerClip);
}

}  // namespace

void ScenePainter::paintWorld(DrawList& list, const Object& world, const Affine& view) {
    paintGroup(world, {list, view, kWhite});
}

void ScenePainter::paintGroup(const Object& group, const DrawContext& context) {
    const std::size_t first = items_.size();
    gather(group, context);
    const std::size_t end = items_.size();
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end(), [](const Item& a, const Item& b) {
        // The sequence is the index at which gather pushed the item. It settles ties in hierarchy
        // order, which std::sort alone would not keep.
        return std::tie(a.sorting.layer, a.sorting.order, a.sequence) <
               std::tie(b.sorting.layer, b.sorting.order, b.sequence);
    });

    for (std::size_t i = first; i < end; ++i) {
        // A copy, because gathering a nested group pushes onto items_ and may reallocate it.
        const Item item = items_[i];
        const DrawContext inner{context.list, item.toScreen, item.color};
        if (item.graphic)
            item.graphic->draw(inner);
        else
            paintGroup(*item.group, inner);
    }
    // Pops this group's items, so that the range of the group around it ends the vector again.
    items_.resize(first);
}

void ScenePainter::gather(const Object& object, const DrawContext& context) {
    for (Graphic* graphic : object.graphics())
        if (graphic->color.a > 0)
            items_.push_back({graphic->sorting, items_.size(), graphic, nullptr, context.toScreen, context.color});

    for (const Object* child : object.children()) {
        const std::optional<DrawContext> inner = enter(*child, context);
        if (!inner) continue;
        // A nested group takes a single place in the order around it. Its content is gathered only
        // when that item is drawn, so no graphic from outside can come between its own.
        if (const SortingGroup* group = child->sortingGroup())
            items_.push_back({group->sorting, items_.size(), nullptr, child, inner->toScreen, inner->color});
        else
            gather(*child, *inner);
    }
}

void paintInterface(DrawList& list, const Object& canvas) {
    paintInOrder(canvas, {list, Affine{}, kWhite});
}

}  // namespace qx
