#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace mq {

/// A position or an offset in design units; y points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any mix of number types, so that tables and index arithmetic need no casts.
    constexpr Point(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;  ///< The lower-left corner.
    Size size;

    static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }

    /// Edges count, but a box without area contains nothing: hidden items lie stacked at scale 0.
    constexpr bool contains(Point p) const {
        return !empty() && p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
               bottom() <= other.top() && other.bottom() <= top();
    }
};

/// Degrees about the three axes, or a point in space with z towards the viewer.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vector3&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The design canvas, which is stretched over the whole window.
inline constexpr Size kCanvas{1024, 768};
inline constexpr Point kCentre = kCanvas.centre();

/// An affine map of space, as the images of the three axes and of the origin. Perspective is the painter's business.
struct Transform {
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};
    Vector3 origin{0, 0, 0};

    constexpr Vector3 turn(Vector3 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y + zAxis.x * v.z, xAxis.y * v.x + yAxis.y * v.y + zAxis.y * v.z,
                xAxis.z * v.x + yAxis.z * v.y + zAxis.z * v.z};
    }
    constexpr Vector3 toSpace(Vector3 v) const {
        const Vector3 turned = turn(v);
        return {turned.x + origin.x, turned.y + origin.y, turned.z + origin.z};
    }
    constexpr Point apply(Point p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), turn(inner.zAxis), toSpace(inner.origin)};
    }

    /// The upright box around the image of `box`.
    Rect hull(const Rect& box) const;
    /// The inverse of `apply`. A map that flattens everything gives a point so far off that it hits nothing.
    Point undo(Point p) const;
};

}  // namespace mq
