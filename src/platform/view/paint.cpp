/*
 * Turns sprites into quads on the context's draw list: whole, stretched in nine slices, or run
 * along a line. The quads cover only a sprite's ink, the part that its texture coordinates span,
 * while slices and ribbons are measured on the whole drawing. A sprite with no ink of its own is
 * drawn through its parts by drawSprite and drawSliced.
 */
#include "platform/view/paint.hpp"

#include <array>

#include "platform/graphics/draw_list.hpp"

namespace qx {
namespace {

/// A quad with all but its corners; `bottom` and `top` say where its edges lie in the gradient, 0 to 1.
Quad paintedQuad(const DrawContext& context, Sprite sprite, const Paint& paint, float bottom = 0, float top = 1) {
    const auto colorAt = [&](float height) {
        return packed(mix(*paint.bottomColor, paint.color, height) * context.color);
    };
    const Color32 high = paint.bottomColor ? colorAt(top) : packed(paint.color * context.color);
    const Color32 low = paint.bottomColor ? colorAt(bottom) : high;
    // Bottom corners come first, then the top ones, and every caller fills in its corners in that
    // order.
    return {.colors = {low, low, high, high},
            .uv = sprite->uv,
            .flash = packed(paint.flash),
            .page = sprite->page,
            .additive = paint.additive};
}

/// The texture coordinates of a piece of the sprite's ink.
Rect uvOf(Sprite sprite, const Rect& piece) {
    // Ink from 10 to 30 and a piece from 15 to 20 give the fractions 0.25 and 0.5.
    const Rect& ink = sprite->ink;
    return {sprite->uv.at((piece.min - ink.min) / ink.size()), sprite->uv.at((piece.max - ink.min) / ink.size())};
}

/// The point of `to` that lies as `point` does in `from`.
Vec2 carried(Vec2 point, const Rect& from, const Rect& to) {
    return to.at((point - from.min) / from.size());
}

Rect carried(const Rect& piece, const Rect& from, const Rect& to) {
    return {carried(piece.min, from, to), carried(piece.max, from, to)};
}

/// A rectangle cut in nine.
struct Slices {
    // A width of 100 with borders of 20 is cut at 0, 20, 80 and 100. The scale acts on the borders
    // alone.
    Slices(const Rect& whole, const Insets& borders, float scale)
        : cuts{whole.min, whole.min + Vec2(borders.left, borders.bottom) * scale,
               whole.max - Vec2(borders.right, borders.top) * scale, whole.max} {}

    Rect cell(int column, int row) const {
        return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    }

    std::array<Vec2, 4> cuts;
};

Rect viewBoxOf(Sprite sprite) {
    return Rect::around(-sprite->pivot, sprite->size);
}

/// Half the width across a ribbon at one of its points, longer in a bend so that the edges stay parallel.
Vec2 halfAcross(std::span<const Vec2> points, std::size_t index, float width) {
    // At either end of the line the point itself stands in for the missing neighbour.
    const Vec2 in = normalized(points[index] - points[index > 0 ? index - 1 : index]);
    const Vec2 out = normalized(points[index + 1 < points.size() ? index + 1 : index] - points[index]);
    const Vec2 along = normalized(in + out);
    // In a right-angled bend this is about 0.71, so a width of 10 gives 7.1 instead of 5. The
    // floor of 0.5 keeps sharp bends from growing past twice the half width.
    const float narrowing = std::max({dot(along, in), dot(along, out), 0.5f});
    return Vec2(-along.y, along.x) * (width / 2 / narrowing);
}

}  // namespace

void drawSprite(const DrawContext& context, Sprite sprite, const Affine& place, const Paint& paint) {
    if (sprite->ink.empty()) {
        // Each part is shifted by its own pivot within the place of the whole.
        for (const Sprite part : sprite->parts)
            if (!part->hidden) drawSprite(context, part, place * Affine{.origin = part->pivot}, paint);
        return;
    }
    Quad quad = paintedQuad(context, sprite, paint);
    quad.corners = (context.toScreen * place).corners(sprite->ink);
    context.list.add(quad);
}

void drawSliced(const DrawContext& context, Sprite sprite, const Rect& box, float borderScale, const Rect& window,
                const Paint& paint) {
    // Sizes of the box are divided by below, so an empty one must stop here.
    if (box.empty()) return;
    if (sprite->ink.empty()) {
        for (const Sprite part : sprite->parts)
            if (!part->hidden) drawSliced(context, part, box, borderScale, window, paint);
        return;
    }
    const Insets& borders = sprite->slice;
    const Vec2 bordersSize(borders.left + borders.right, borders.top + borders.bottom);
    // Borders that do not fit shrink together on both axes, which keeps the corners' shape: 30 and
    // 30 in a box 40 wide become 20 each, with no middle.
    for (int axis = 0; axis < 2; ++axis)
        if (bordersSize[axis] > 0) borderScale = std::min(borderScale, box.size()[axis] / bordersSize[axis]);
    const Slices source(viewBoxOf(sprite), borders, 1);
    const Slices target(box, borders, borderScale);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from = source.cell(column, row);
            const Rect to = target.cell(column, row);
            const Rect inked = from.intersection(sprite->ink);
            // Without borders only the middle cell is left. The test also keeps carried() from
            // dividing by the size of an empty cell.
            if (inked.empty() || to.empty()) continue;
            const Rect shown = carried(inked, from, to).intersection(window);
            if (shown.empty()) continue;

            // The gradient spans the whole box, not the cell: a piece from 80 to 100 in a box 100
            // high takes 0.8 to 1.
            const Rect inBox = carried(shown, box, {Vec2(0), Vec2(1)});
            Quad quad = paintedQuad(context, sprite, paint, inBox.min.y, inBox.max.y);
            // What the window left is carried back to the source, so the picture is cut, not
            // squeezed. Half of a cell 100 wide shows half of its 40 units of drawing.
            quad.uv = uvOf(sprite, carried(shown, to, from));
            quad.corners = context.toScreen.corners(shown);
            context.list.add(quad);
        }
    }
}

void drawStrip(const DrawContext& context, Sprite sprite, std::span<const Vec2> points, float width, float repeatLength,
               const Paint& paint) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
    // Also ends the call for fewer than two points, and keeps the total from dividing by 0.
    if (total <= 0) return;
    // A whole number of copies, stretched to fit: a length of 240 repeated by 100 gives 2 copies
    // of 120.
    const float copies = repeatLength > 0 ? std::max(std::round(total / repeatLength), 1.f) : 1;

    // Across the ribbon the ink may be narrower than the drawing; -1 is its right edge and 1 its left.
    const Rect across = carried(sprite->ink, viewBoxOf(sprite), {Vec2(-1), Vec2(1)});
    Quad quad = paintedQuad(context, sprite, paint);
    float start = 0;  // In copies of the drawing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Two equal points make end equal start; the loop below then does not run, and corner
        // never divides by 0.
        const float end = start + distance(points[i - 1], points[i]) / total * copies;
        const Vec2 halfFrom = halfAcross(points, i - 1, width);
        const Vec2 halfTo = halfAcross(points, i, width);
        const auto corner = [&](float at, float side) {
            const float t = (at - start) / (end - start);
            return context.toScreen.point(mix(points[i - 1], points[i], t) + mix(halfFrom, halfTo, t) * side);
        };
        // An atlas cannot wrap, so a stretch is cut wherever the drawing starts again.
        for (float from = start; from < end;) {
            // A stretch from 0.7 to 1.6 becomes two quads, 0.7 to 1 and 1 to 1.6, the second
            // showing 0 to 0.6 of the drawing.
            const float copy = std::floor(from);
            const float to = std::min(copy + 1, end);
            quad.uv = {sprite->uv.at({from - copy, 0}), sprite->uv.at({to - copy, 1})};
            quad.corners = {corner(from, across.min.y), corner(to, across.min.y), corner(to, across.max.y),
                            corner(from, across.max.y)};
            context.list.add(quad);
            from = to;
        }
        start = end;
    }
}

}  // namespace qx
