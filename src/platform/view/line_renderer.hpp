#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/view/graphic.hpp"

namespace qx {

/// A ribbon through points in local space: a beam, or with `jitter` a lightning bolt.
class LineRenderer : public Graphic {
public:
    LineRenderer(Sprite picture, float lineWidth) : sprite(picture), width(lineWidth) {}

    Sprite sprite;  ///< Its x runs along the line.
    float width;
    std::vector<Vec2> points;

    float jitter = 0;          ///< How far a bolt's kinks stray from the line; 0 for a smooth one.
    float kinkLength = 0.35f;  ///< The distance between kinks.
    float _rnd = 0;            ///< Chooses the bolt's shapes: lines with equal values kink alike.

    void draw(const DrawContext& context) override;

private:
    std::vector<Vec2> bolt_;
};

}  // namespace qx
