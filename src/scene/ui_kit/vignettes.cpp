/*
 * Builds ready-made little scenes out of the kit's pieces. The canvas draws by hierarchy, so
 * children are added from back to front, and a mob's rig is first put into that order by
 * arrangeByOrder. Movement comes from a rig's own Animator, a looping clip or the kit's effects.
 */
#include "scene/ui_kit/vignettes.hpp"

#include <algorithm>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/paint.hpp"
#include "scene/looks/mob_looks.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/flourish.hpp"

namespace qx::vignette {
namespace {

/// Puts an animator into a state whenever it is shown; a rig's own first state suits a level's intro.
class Posing : public Component {
public:
    explicit Posing(std::string_view state) : state_(state) {}

    void onEnable() override { object().find<Animator>()->play(state_); }

private:
    std::string state_;
};

Clip waving() {
    constexpr float kPeriod = 1.8f;
    return {.name = "hero waving",
            .length = kPeriod,
            .loop = true,
            .tracks = {thereAndBack("body", Channel::ScaleY, 1, 1.025f, kPeriod),
                       thereAndBack("head", Channel::Y, 0, 0.05f, kPeriod, 0.08f),
                       thereAndBack("head", Channel::Rotation, 3, -3, kPeriod),
                       thereAndBack("tail", Channel::Rotation, 7, -7, kPeriod, 0.2f),
                       thereAndBack("arm", Channel::Rotation, -7, 5, kPeriod)}};
}

}  // namespace

// Works from the leaves up, because a parent may take its order from its children. The list is
// gathered before the first setAsLastSibling, which changes the hierarchy being walked, and the
// stable sort leaves equal orders as they were. Children of orders 5, -1 and 3 become -1, 3, 5,
// and a parent with no graphic of its own then reports -1.
int arrangeByOrder(Object& object) {
    std::vector<std::pair<int, Object*>> children;
    for (Object* child : object.children()) children.emplace_back(arrangeByOrder(*child), child);
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& child : children) child.second->setAsLastSibling();

    if (!object.graphics().empty()) return object.graphics().front()->sorting.order;
    return children.empty() ? 0 : children.front().first;
}

Object& mob(Object& parent, int number, Vec2 at, float size, std::string_view state) {
    Object& actor = kit::stage(parent, "mob", at, size);
    dressMob(actor, number);
    arrangeByOrder(actor);
    // Posing looks for the Animator when it is enabled, so the rig has to be there first.
    actor.add<Posing>(state);
    return actor;
}

Object& dizzyMob(Object& parent, std::string_view sprite, Vec2 at, float size) {
    Object& scene = kit::group(parent, "dizzyMob", at);
    // cutOut multiplies by kDesignUnitsPerWorldUnit; dividing by it here makes `size` the side of
    // a cell.
    Object& figure = kit::sway(kit::cutOut(scene, sprite, {}, size / kDesignUnitsPerWorldUnit), 7, 1.6f);
    figure.child("hurt")->transform.pose.opacity = 1;
    for (const std::string_view covered : {"eyes", "mouth"})
        if (Object* part = figure.child(covered)) part->setActive(false);
    // The left star sits a little higher: at size 100 the two are at (-42, 37) and (42, 23), each
    // 18 wide.
    for (const float side : {-1.f, 1.f})
        kit::revolve(
            kit::picture(scene, "icon-star", Vec2(side * 0.42f, 0.3f - side * 0.07f) * size, size * 0.18f).object(), 3);
    return scene;
}

Object& hero(Object& parent, Vec2 at, float scale) {
    Object& figure = kit::cutOut(parent, "hero", at, scale);
    addClip(figure, waving());
    return figure;
}

Object& coins(Object& parent, Vec2 at) {
    Object& heap = kit::group(parent, "coins", at);
    kit::glow(heap, {}, 330, kit::kGold.faded(0.7f));
    kit::picture(heap, "coin", {-72, -32}, 104);
    kit::picture(heap, "coin", {72, -34}, 98);
    kit::pulse(kit::picture(heap, "coin", {0, 6}, 172).object());
    kit::twinkles(heap, {0, 20}, {220, 140}, 2);
    return heap;
}

}  // namespace qx::vignette
