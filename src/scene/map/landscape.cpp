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
    for (int i = 0; i <= kEdgePieces; ++i) {
        const float x = mix(-kMapReach, kMapReach, static_cast<float>(i) / kEdgePieces);
        edge.emplace_back(x, line.heightAt(x));
    }
    return edge;
}

/// Neighbours must not move in step.
float phaseOf(const Stamp& stamp) {
    return stamp.at.x * 0.037F + stamp.at.y * 0.011F;
}

void drawSmoke(const DrawContext& context, const Stamp& stamp, float time) {
    constexpr int kPuffs = 4;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float cycles = time / 3.6F + static_cast<float>(puff) / kPuffs;
        const float age = cycles - std::floor(cycles);
        const Vec2 drift = Vec2(age * age * 46, age * 104) * stamp.scale.x;
        const Affine place = Affine::from(stamp.at + drift, age * 70, stamp.scale * mix(0.3F, 1.1F, age));
        drawSprite(context, stamp.sprite, place, {.color = stamp.color.faded(std::min(age * 8, 1 - age))});
    }
}

void drawStamp(const DrawContext& context, const Stamp& stamp, float clock) {
    const float time = clock + phaseOf(stamp);
    Affine place = Affine::from(stamp.at, 0, stamp.scale);
    Paint paint{.color = stamp.color};
    switch (stamp.motion) {
        case Motion::Still: break;
        case Motion::Sway: {
            // A shear about the foot.
            const float lean = std::sin(time * 1.3F) * 0.018F;
            place.y.x = lean * stamp.scale.y;
            place.origin.x += lean * (stamp.at.y - stamp.depth);
            break;
        }
        case Motion::Turn: place = Affine::from(stamp.at, time * -28, stamp.scale); break;
        case Motion::Twinkle:
            place = Affine::from(stamp.at, 0, stamp.scale * std::max(std::sin(time * 1.9F) * 2 - 1, 0.F));
            break;
        case Motion::Glow:
            paint.color = stamp.color.faded(0.65F + 0.35F * std::sin(time * 2.1F));
            paint.additive = true;
            break;
        case Motion::Smoke: return drawSmoke(context, stamp, time);
        case Motion::Flutter: {
            const Vec2 way(std::sin(time * 0.5F) * 130, std::sin(time * 0.83F) * 60 + std::sin(time * 4) * 7);
            const Vec2 wings(0.65F + 0.35F * std::sin(time * 15), 1);
            place = Affine::from(stamp.at + way, std::cos(time * 0.5F) * -30, stamp.scale * wings);
            break;
        }
        case Motion::Float: place.origin += Vec2(std::sin(time * 0.6F) * 9, std::sin(time * 1.1F) * 3); break;
    }
    drawSprite(context, stamp.sprite, place, paint);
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
        Terrain terrain{&stretch, edgeAlong(stretch.border), edgeAlong({{0, layout_.height}}), nullptr,
                        engine().sprite("road" + suffix)};
        if (region.border != Border::None) {
            terrain.border = engine().sprite((region.border == Border::River ? "river" : "cliff") + suffix);
            terrains_.back().upperEdge = terrain.lowerEdge;
        }
        terrains_.push_back(std::move(terrain));
    }
}

void Landscape::draw(const DrawContext& context) {
    const Rect view = context.toScreen.inverse().bounds(context.list.clip());
    const auto forEachInView = [&](const auto& drawTerrain) {
        for (const Terrain& terrain : terrains_)
            if (terrain.stretch->border.crossing.y - kBorderReach < view.max.y &&
                terrain.upperEdge[kEdgePieces / 2].y + kBorderReach > view.min.y)
                drawTerrain(terrain);
    };

    forEachInView([&](const Terrain& terrain) { drawGround(context, terrain); });
    drawLayer(context, scenery_.underRoad, view);
    forEachInView([&](const Terrain& terrain) { drawRoad(context, terrain); });
    forEachInView([&](const Terrain& terrain) {
        if (const Sprite border = terrain.border)
            drawStrip(context, border, terrain.lowerEdge, border->size.y, border->size.x * 1.15F, {});
    });
    for (const auto* layer : {&scenery_.overRoad, &scenery_.standing, &scenery_.air}) drawLayer(context, *layer, view);
}

void Landscape::drawGround(const DrawContext& context, const Terrain& terrain) const {
    const Region& region = *terrain.stretch->region;
    const Color32 low = packed(region.lowGround * context.color);
    const Color32 high = packed(region.highGround * context.color);
    const Vec2 texel = ground_->uv.centre();
    Quad quad{.colors = {low, low, high, high}, .uv = {texel, texel}, .page = ground_->page};
    for (int i = 0; i < kEdgePieces; ++i) {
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
            drawStrip(context, surface, branch, kBranchWidth, surface->size.x * kBranchWidth / kRoadWidth,
                      {.color = color});
            drawSprite(context, clearing_, Affine::from(branch.back(), 0, clearingScale), {.color = clearingColor});
        }
        drawStrip(context, surface, stretch.road, kRoadWidth, surface->size.x, {.color = color});
    };
    pass(roadEdge_, look.roadEdge, look.roadEdge, {1.16F, 1.08F});
    pass(terrain.road, kWhite, look.clearing, {1.11F, 1});
}

void Landscape::drawLayer(const DrawContext& context, const std::vector<Stamp>& layer, const Rect& view) const {
    const Rect near = view.grown(Scenery::kStampReach);
    // Wrapped, since a float's steps grow coarse over the hours.
    const auto clock = static_cast<float>(std::fmod(engine().time().unscaled, 3600));
    const auto above = [&near](const Stamp& stamp) { return stamp.depth > near.max.y; };
    for (auto stamp = std::partition_point(layer.begin(), layer.end(), above);
         stamp != layer.end() && stamp->depth > near.min.y; ++stamp)
        drawStamp(context, *stamp, clock);
}

}  // namespace qx
