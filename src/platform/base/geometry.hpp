#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace qx {

/// A point or a direction. y is up everywhere: in the world, on the canvas and on the screen.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unclamped, so that curves which overshoot can use it.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}
/// The zero vector stays zero.
inline Vec2 normalized(Vec2 v) {
    return v == Vec2(0) ? v : v / length(v);
}
/// The unit vector that many degrees anticlockwise from the x axis.
inline Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}
/// Degrees anticlockwise from the x axis, -180 to 180.
inline float angleOf(Vec2 v) {
    return degrees(std::atan2(v.y, v.x));
}

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    /// The point at that fraction of the width and height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    Rect inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Rect grown(float by) const { return {min - by, max + by}; }
};

/// A 2D transformation: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns (degrees, anticlockwise), then moves.
    static Affine from(Vec2 position, float rotation, Vec2 scale) {
        const Vec2 axis = rotation == 0 ? Vec2(1, 0) : direction(rotation);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 point(Vec2 p) const { return origin + vector(p); }
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), point(inner.origin)}; }

    /// Anticlockwise from the rectangle's minimum.
    std::array<Vec2, 4> corners(const Rect& rect) const {
        return {point(rect.min), point({rect.max.x, rect.min.y}), point(rect.max), point({rect.min.x, rect.max.y})};
    }

    /// The upright box around a transformed rectangle.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around(point(rect.centre()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                   std::abs(x.y * size.x) + std::abs(y.y * size.y)});
    }

    /// A transformation that flattens everything has no inverse; all points then map to the origin.
    Affine inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine result{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        result.origin = -result.vector(origin);
        return result;
    }
};

}  // namespace qx
