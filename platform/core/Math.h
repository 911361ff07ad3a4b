/*
 * Small value types for vectors, colours, rectangles and 2D affine maps, with the interpolation
 * and angle helpers that go with them. Operators return new values, and the compound ones are
 * built on the plain ones. Affine relies on Vec2 for its columns and on Rect for bounds, while the
 * Lerp templates accept a type that has +, - and scaling by a float. Angles are passed in degrees
 * and turned into radians just before the trigonometry.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  // Per component, as for a scale; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Exact float comparison, with no tolerance.
  constexpr bool operator==(const Vec2&) const = default;
  // By axis (0 x, 1 y), for code that treats both alike.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // A vector no longer than 1e-5 becomes zero, which avoids dividing by nothing; callers must
  // expect a result without unit length.
  Vec2 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
  // A default Color is opaque white, the neutral value for multiplication.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // The arithmetic covers alpha too and does not clamp, so results can leave 0..1.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0; bits above the lowest 24 are
    // ignored.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {xMax(), yMax()}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border shared by
  // two adjacent rectangles belongs to one of them. An empty rectangle contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr Rect Intersection(const Rect& o) const {
    const float left = std::max(x, o.x), bottom = std::max(y, o.y);
    // Without the clamp, disjoint rectangles would get a negative size: spans 0..2 and 5..6 give
    // left = 5 and 2 - 5 = -3, which becomes width 0.
    return {left, bottom, std::max(0.0f, std::min(xMax(), o.xMax()) - left),
            std::max(0.0f, std::min(yMax(), o.yMax()) - bottom)};
  }
  // The corners may come in either order; the result has no negative size.
  static constexpr Rect FromCorners(Vec2 a, Vec2 b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
  }
};

// A 2D affine map: p' = right * p.x + up * p.y + origin.
struct Affine {
  // The defaults form the identity map.
  Vec2 right{1, 0}, up{0, 1}, origin;

  // Leaves out the origin, so it suits offsets and axes, which a translation must not move.
  constexpr Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
  constexpr Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  // The right-hand map applies first: (a * b) * p equals a * (b * p), up to rounding.
  constexpr Affine operator*(const Affine& o) const { return {Direction(o.right), Direction(o.up), *this * o.origin}; }
  // The signed factor by which areas grow; negative when the map mirrors.
  constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }
  // A map that flattens the plane has no inverse; everything then maps to the origin.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{}, {}, {}};
    Affine inverse{Vec2{up.y, -right.y} / d, Vec2{-up.x, right.x} / d, {}};
    // Chosen so that the old origin maps back to zero. With scale 2 and origin (6, 0), the inverse
    // has scale 0.5 and origin (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  // The smallest upright rectangle around the image of `r`.
  Rect Bounds(const Rect& r) const {
    // Absolute values add up the farthest reach of both axes, whatever their signs. A 4 by 2
    // rectangle turned by 90 degrees gets half extents (1, 2), so its bounds are 2 by 4.
    const Vec2 half{(std::abs(right.x) * r.width + std::abs(up.x) * r.height) / 2,
                    (std::abs(right.y) * r.width + std::abs(up.y) * r.height) / 2};
    const Vec2 center = *this * r.center();
    return Rect::FromCorners(center - half, center + half);
  }
  // Scales first, then rotates from the x axis towards the y axis, then translates. Zero degrees
  // skips the trigonometry.
  static Affine TRS(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, translation};
  }
};

constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
  // A `t` outside 0..1 extrapolates; at 1, rounding can leave the result slightly off `b`.
  return a + (b - a) * t;
}
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// `t` wrapped into [0, length).
inline float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
// Rises from 0 to `length` and falls back, over and over.
inline float PingPong(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }
// The shortest turn between two angles, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20. A half turn
  // stays at +180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

}  // namespace engine
