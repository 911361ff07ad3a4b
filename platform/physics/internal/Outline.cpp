#include "platform/physics/internal/Outline.h"

#include <array>
#include <span>

#include "platform/physics/internal/Box2D.h"

namespace engine::physics {
namespace {

using Take = std::function<void(const b2Shape&)>;
using Points = std::vector<Vec2>;
using Ring = std::span<const Vec2>;

constexpr float SmallestLength = b2_linearSlop;

// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return b2Cross(ToNative(b - a), ToNative(c - b)); }

std::array<Vec2, 3> CornerAt(Ring ring, std::size_t i) {
  return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

// A corner that is none: a repeated point, or a point on the line between its neighbours.
bool IsFlat(Ring ring, std::size_t i) {
  const auto [a, b, c] = CornerAt(ring, i);
  return std::abs(Turn(a, b, c)) <= Vec2::Distance(a, c) * SmallestLength / 10 || Vec2::Distance(a, b) < SmallestLength;
}

bool HasFlatCorner(Ring ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (IsFlat(ring, i)) return true;
  }
  return false;
}

void DropFlatCorners(Points& ring) {
  for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
    if (IsFlat(ring, i)) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
}

// At most b2_maxPolygonVertices points. Only a ring with a flat corner is copied, so that a body's usual shapes are
// rebuilt without allocating when it wakes.
void TakeConvex(Ring ring, const Take& take) {
  if (ring.size() >= 3 && HasFlatCorner(ring)) {
    Points kept(ring.begin(), ring.end());
    DropFlatCorners(kept);
    return TakeConvex(kept, take);
  }
  if (ring.size() < 3 || ring.size() > b2_maxPolygonVertices) return;
  std::array<b2Vec2, b2_maxPolygonVertices> corners;
  std::ranges::transform(ring, corners.begin(), ToNative);
  b2PolygonShape shape;
  shape.Set(corners.data(), static_cast<int>(ring.size()));
  take(shape);
}

// In a counter-clockwise ring: a corner whose triangle lies wholly inside, and so can be cut off.
bool IsEar(Ring ring, std::size_t i) {
  const std::array<Vec2, 3> t = CornerAt(ring, i);
  return Turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(ring, [&t](Vec2 p) {
           if (std::ranges::find(t, p) != t.end()) return false;
           return Turn(t[0], t[1], p) >= 0 && Turn(t[1], t[2], p) >= 0 && Turn(t[2], t[0], p) >= 0;
         });
}

bool IsConvex(Ring ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto [a, b, c] = CornerAt(ring, i);
    if (Turn(a, b, c) < 0) return false;
  }
  return true;
}

void TakePolygon(Ring outline, const Take& take) {
  float twiceArea = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) twiceArea += Turn(outline[0], outline[i - 1], outline[i]);
  const bool simple = twiceArea >= 0 && outline.size() <= b2_maxPolygonVertices && IsConvex(outline);
  if (simple && !HasFlatCorner(outline)) return TakeConvex(outline, take);

  Points ring(outline.begin(), outline.end());
  if (twiceArea < 0) std::ranges::reverse(ring);
  for (DropFlatCorners(ring); ring.size() > b2_maxPolygonVertices || !IsConvex(ring); DropFlatCorners(ring)) {
    std::size_t ear = 0;
    while (ear < ring.size() && !IsEar(ring, ear)) ++ear;
    if (ear == ring.size()) return;  // the outline crosses itself
    TakeConvex(CornerAt(ring, ear), take);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  TakeConvex(ring, take);
}

void TakeRound(const Points& centres, float radius, const Take& take) {
  if (!std::isfinite(radius) || radius < SmallestLength) return;
  b2CircleShape circle;
  circle.m_radius = radius;
  for (const Vec2 centre : centres) {
    circle.m_p = ToNative(centre);
    take(circle);
  }
  const Vec2 a = centres.front(), b = centres.back(), along = (b - a).Normalized();
  if (a == b) return;  // a circle
  // Box2D pads a polygon; unless that is taken off, the middle stands proud of the ends.
  const Vec2 side = Vec2{along.y, -along.x} * std::max(radius - b2_polygonRadius, SmallestLength);
  TakeConvex(std::array{a + side, b + side, b - side, a - side}, take);
}

void TakeLine(const Points& points, const Take& take) {
  for (std::size_t from = 0, to = 1; to < points.size(); ++to) {
    if (Vec2::Distance(points[from], points[to]) < SmallestLength) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToNative(points[from]), ToNative(points[to]));
    take(edge);
    from = to;
  }
}

}  // namespace

bool Outline::IsCloseTo(const Outline& other) const {
  const auto close = [](float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(1.0f, std::abs(a)); };
  return kind == other.kind && close(radius, other.radius) &&
         std::ranges::equal(points, other.points, [&](Vec2 a, Vec2 b) { return close(a.x, b.x) && close(a.y, b.y); });
}

void Outline::ForEachPiece(const Take& take) const {
  if (points.empty() || !std::ranges::all_of(points, IsFinite)) return;
  switch (kind) {
    case Kind::Round:
      return TakeRound(points, radius, take);
    case Kind::Polygon:
      return TakePolygon(points, take);
    case Kind::Line:
      return TakeLine(points, take);
  }
}

}  // namespace engine::physics
