#pragma once

#include "platform/base/geometry.hpp"

namespace qx {

class Object;

/// How an animation displaces an object from its rest place. Seen only: play never reads it.
struct Pose {
    Vec2 offset{0};
    float rotation = 0;
    Vec2 scale{1};
    float opacity = 1;
};

/// The sum of the punches and shakes that run on an object. Seen only, so they leave no drift.
struct Jolt {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{0};
};

/// An object's place in its parent. Under the canvas, local units are design units and world positions are pixels.
class Transform {
public:
    explicit Transform(Object& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 localPosition{0};
    float localRotation = 0;  ///< Degrees, anticlockwise.
    Vec2 localScale{1};

    /// The rectangle that images, labels and touches use, and the point of it that lies at the position.
    Vec2 size{0};
    Vec2 pivot{0.5f};

    Pose pose;
    Jolt jolt;
    float pressScale = 1;  ///< Seen only: a button under the finger.

    Object& object() const { return object_; }

    Vec2 position() const;
    void setPosition(Vec2 world);
    Vec2 worldScale() const;
    Affine localToWorld() const;
    /// To the parent's space as it is drawn: with pose, jolt and press.
    Affine drawnToParent() const;

    /// In local units.
    Rect rect() const { return {-pivot * size, (1.f - pivot) * size}; }

    /// Puts the object at `offset` from a point of its parent's rectangle: {0, 0} bottom left, {1, 1} top right.
    /// The screen never changes shape during a run, so this is done once.
    Transform& anchor(Vec2 point, Vec2 offset = Vec2(0));
    /// Makes the rectangle its parent's, less the insets.
    Transform& stretch(const Insets& insets = {});

private:
    Object& object_;
};

}  // namespace qx
