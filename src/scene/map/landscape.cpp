/*
 * Draws a map's ground, roads, borders and scenery in passes from back to front. onCreate turns
 * each stretch of the layout into a terrain with sprites and two edge lines, and draw then works
 * from those, skipping terrains and stamps out of view. All edge lines are sampled at the same x
 * positions, which lets neighbouring terrains share one and lets the ground be filled piece by
 * piece between two. The terrains point into the layout, so its stretches must not be changed or
 * moved once they are made.
 */
#include "scene/map/landscape.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/view/paint.hpp"

namespace qx {
namespace {

constexpr int kEdgePieces = 32;
/// A border's waves, and what is drawn along it, stay this near to where the road crosses it.
constexpr float kBorderReach = 360;

Polyline edgeAlong(const BorderLine& line) {
    Polyline edge;
    // One point more than there are pieces: 33 points for 32 pieces, with number 16 at x = 0.
    for (int i = 0; i <= kEdgePieces; ++i) {
        const float x = mix(-kMapReach, kMapReach, static_cast<float>(i) / kEdgePieces);
        edge.emplace_back(x, line.heightAt(x));
    }
    return edge;
}

}  // namespace

void Landscape::onCreate() {
    scenery_ = plantScenery(layout_, engine().assets());
    ground_ = engine().sprite("ground");
    roadEdge_ = engine().sprite("road-edge");
    clearing_ = engine().sprite("clearing");

    for (const Stretch& stretch : layout_.stretches) {
        const Region& region = *stretch.region;
        const std::string suffix(lookOf(region.world).suffix);
        // The upper edge starts as a line at the map's full height and stays so for the last
        // stretch.
        Terrain terrain{&stretch, edgeAlong(stretch.border), edgeAlong({{0, layout_.height}}), nullptr,
                        engine().sprite("road" + suffix)};
        if (region.border != Border::None) {
            terrain.border = engine().sprite((region.border == Border::River ? "river" : "cliff") + suffix);
            // The terrain below now ends exactly where this one begins, so no gap or overlap
            // shows. It needs a terrain already in the list, so the first region must have no
            // border.
            terrains_.back().upperEdge = terrain.lowerEdge;
        }
        terrains_.push_back(std::move(terrain));
    }
}

void Landscape::draw(const DrawContext& context) {
    // The clip is in screen space. Taken back through the transform, it can be compared with map
    // positions.
    const Rect view = context.toScreen.inverse().bounds(context.list.clip());
    const auto forEachInView = [&](const auto& drawTerrain) {
        for (const Terrain& terrain : terrains_)
            if (terrain.stretch->border.crossing.y - kBorderReach < view.max.y &&
                terrain.upperEdge[kEdgePieces / 2].y + kBorderReach > view.min.y)
                drawTerrain(terrain);
    };

    // Each pass covers all terrains before the next starts. Drawn terrain by terrain, the ground
    // of one would cover what the one before has at their common edge.
    forEachInView([&](const Terrain& terrain) { drawGround(context, terrain); });
    drawLayer(context, scenery_.underRoad, view);
    forEachInView([&](const Terrain& terrain) { drawRoad(context, terrain); });
    forEachInView([&](const Terrain& terrain) {
        if (const Sprite border = terrain.border)
            drawStrip(context, border, terrain.lowerEdge, border->size.y, border->size.x * 1.15f, {});
    });
    for (const auto* layer : {&scenery_.overRoad, &scenery_.standing, &scenery_.air}) drawLayer(context, *layer, view);
}

void Landscape::drawGround(const DrawContext& context, const Terrain& terrain) const {
    const Region& region = *terrain.stretch->region;
    const Color32 low = packed(region.lowGround * context.color);
    const Color32 high = packed(region.highGround * context.color);
    // Both uv corners are the same point, so the quad samples a single texel and its shading comes
    // from the corner colours alone.
    const Vec2 texel = ground_->uv.centre();
    Quad quad{.colors = {low, low, high, high}, .uv = {texel, texel}, .page = ground_->page};
    for (int i = 0; i < kEdgePieces; ++i) {
        // The order must match `colors`: two lower corners first, then two upper ones.
        quad.corners = {terrain.lowerEdge[i], terrain.lowerEdge[i + 1], terrain.upperEdge[i + 1], terrain.upperEdge[i]};
        for (Vec2& corner : quad.corners) corner = context.toScreen.point(corner);
        context.list.add(quad);
    }
}

void Landscape::drawRoad(const DrawContext& context, const Terrain& terrain) const {
    const Stretch& stretch = *terrain.stretch;
    const WorldLook& look = lookOf(stretch.region->world);
    // All edges first, so that none runs across a fork.
    const auto pass = [&](Sprite surface, Color color, Color clearingColor, Vec2 clearingScale) {
        for (const Polyline& branch : stretch.branches) {
            // The picture's length shrinks with the width, which keeps its proportions on the
            // narrower path.
            drawStrip(context, surface, branch, kBranchWidth, surface->size.x * kBranchWidth / kRoadWidth,
                      {.color = color});
            // A branch ends at the foot of its boss, so the clearing lies under the chest.
            drawSprite(context, clearing_, Affine::from(branch.back(), 0, clearingScale), {.color = clearingColor});
        }
        drawStrip(context, surface, stretch.road, kRoadWidth, surface->size.x, {.color = color});
    };
    // The clearing is slightly larger here than in the second pass, and what sticks out forms its
    // rim.
    pass(roadEdge_, look.roadEdge, look.roadEdge, {1.16f, 1.08f});
    pass(terrain.road, kWhite, look.clearing, {1.11f, 1});
}

// The layer must be sorted by falling depth. That lets a binary search skip all that lies above
// the view and the loop stop at the first stamp below it, and it puts lower, nearer pieces over
// those behind. The view is grown first, because a stamp rooted outside it can still reach in.
void Landscape::drawLayer(const DrawContext& context, const std::vector<Stamp>& layer, const Rect& view) const {
    const Rect near = view.grown(Scenery::kStampReach);
    const float clock = sceneryClock(engine());
    const auto above = [&near](const Stamp& stamp) { return stamp.depth > near.max.y; };
    for (auto stamp = std::partition_point(layer.begin(), layer.end(), above);
         stamp != layer.end() && stamp->depth > near.min.y; ++stamp)
        drawStamp(context, *stamp, clock);
}

}  // namespace qx
