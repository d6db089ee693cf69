#pragma once

#include "platform/view/graphic.hpp"
#include "scene/map/map_layout.hpp"
#include "scene/map/scenery.hpp"

namespace qx {

/// Draws all of a map that cannot be tapped, and of that only what is in view. Its origin is the map's foot.
class Landscape : public Graphic {
public:
    explicit Landscape(MapLayout layout) : layout_(std::move(layout)) {}

    /// Plants the scenery, so that a map costs little until it is opened.
    void onCreate() override;
    void draw(const DrawContext& context) override;

private:
    struct Terrain {
        const Stretch* stretch;
        Polyline lowerEdge;
        Polyline upperEdge;
        Sprite border;  ///< Null at the foot of the map.
        Sprite road;
    };

    void drawGround(const DrawContext& context, const Terrain& terrain) const;
    void drawRoad(const DrawContext& context, const Terrain& terrain) const;
    void drawLayer(const DrawContext& context, const std::vector<Stamp>& layer, const Rect& view) const;

    MapLayout layout_;
    Scenery scenery_;
    std::vector<Terrain> terrains_;
    Sprite ground_ = nullptr;
    Sprite roadEdge_ = nullptr;
    Sprite clearing_ = nullptr;
};

}  // namespace qx
