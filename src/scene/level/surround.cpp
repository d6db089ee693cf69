#include "scene/level/surround.hpp"

#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/view/paint.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/field/field_geometry.hpp"
#include "scene/level/worlds.hpp"

// Lengths are in cells, from the middle of the field's top edge.
namespace qx {
namespace {

/// Over every tile, under all that stands on them.
constexpr Sorting kTrees{SortingLayer::Blocks, -3};
constexpr Sorting kFence{SortingLayer::Blocks, -2};
/// The camera starts out this much further away than it rests.
constexpr float kWidestView = 1.15f;

void addPicture(Object& parent, std::string_view drawing, Vec2 position, float scale, Sorting sorting) {
    Object& object = parent.addChild(drawing);
    object.transform.localPosition = position;
    object.transform.localScale = Vec2(scale);
    object.add<SpriteRenderer>(parent.engine().sprite(drawing)).sorting = sorting;
}

Image& addSheet(Object& parent, Sprite sprite, const Rect& area, Sorting sorting) {
    Object& object = parent.addChild("sheet");
    object.transform.localPosition = area.centre();
    object.transform.size = area.size();
    Image& image = object.add<Image>(sprite);
    image.borderScale = 1 / kDesignUnitsPerWorldUnit;
    image.sorting = sorting;
    return image;
}

void addFence(Object& parent, float x, float rows) {
    const Rect rail = Rect::around({x, -rows / 2}, {40 / kDesignUnitsPerWorldUnit, rows});
    addSheet(parent, parent.engine().sprite("fence-rail"), rail, kFence);
    for (float y = 0; y < rows - 1; y += 2) addPicture(parent, "fence-post", {x, -y}, 1, kFence);
}

/// Rows of trees from the top of the view to its bottom, leaving the field and its way in free.
void addWoods(Object& parent, const World& world, const Rect& view, float halfWidth) {
    Random& random = parent.engine().effectsRandom();
    for (float y = view.max.y + 0.5f; y > view.min.y - 1; y -= 0.8f) {
        for (const float side : {-1.f, 1.f}) {
            if (random.value() < 0.4f) {
                const Vec2 place{side * (halfWidth + random.real(0.5f, 0.6f)), y + 0.2f};
                addPicture(parent, random.pick(world.undergrowth), place, random.real(0.55f, 0.8f), kTrees);
            }
            for (float x = halfWidth + 1.02f; x < view.max.x + 0.7f; x += 1.1f) {
                const Vec2 place{side * (x + random.real(0, 0.25f)), y + random.real(-0.15f, 0.15f)};
                addPicture(parent, random.pick(world.trees), place, random.real(1.5f, 1.8f), kTrees);
            }
        }
    }
}

}  // namespace

void layOutSurround(Object& level, const FieldGeometry& geometry, const World& world) {
    const float halfWidth = static_cast<float>(geometry.fieldNoLenX) / 2;
    const auto rows = static_cast<float>(geometry.fieldNoLenY);
    const Vec2 top = geometry.returnPosition(-0.5f, halfWidth - 0.5f);
    const Vec2 halfView{geometry.camHalfWidth, geometry.camHalfHeight};
    const Vec2 viewCentre = geometry.topLeftPosition + Vec2(halfView.x, -halfView.y);
    const Rect view = Rect::around((viewCentre - top) / geometry.fieldBlockSize,
                                   2 * kWidestView * halfView / geometry.fieldBlockSize);

    Object& surround = level.addChild("surround");
    surround.transform.setPosition(top);
    surround.transform.localScale = Vec2(geometry.savedScale);
    addSheet(surround, nullptr, {{-halfWidth, -rows}, {halfWidth, 0}}, {SortingLayer::Background}).color = world.grout;
    addWoods(surround, world, view, halfWidth);
    for (const float side : {-1.f, 1.f}) addFence(surround, side * (halfWidth + 0.08f), rows);
}

}  // namespace qx
