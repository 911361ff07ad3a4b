/*
 * Keeps the places the object has passed through, in world coordinates, and draws them as a strip
 * of triangles. LateUpdate ages the points, adds the current position and drops expired ones; Draw
 * only reads that list.
 */
#include "platform/anim/TrailRenderer.h"

#include <array>

#include "platform/render/Painter.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  std::vector<Point>& points = *points_;
  const Vec2 here = transform().position().xy();
  for (Point& point : points) point.age += Time::deltaTime();
  // Standing still adds nothing, so the trail shrinks as its points expire.
  if (points.empty() || points.back().position != here) points.push_back({here, 0});
  // With a `time` of 0 even the point just added goes, leaving Draw nothing to divide by zero.
  std::erase_if(points, [this](const Point& point) { return point.age >= time; });
}

void TrailRenderer::Draw(Painter& painter, const DrawState& state) {
  const std::vector<Point>& points = *points_;
  const float halfWidth = width * unit() / 2;
  const auto life = [&](std::size_t i) { return 1 - points[i].age / time; };
  // Across the mean direction of the two segments that meet there, so that they share an edge.
  const auto edge = [&](std::size_t i) {
    // Clamped at both ends, where only one segment meets the point.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const Vec2 side = Vec2{-along.y, along.x}.Normalized() * (halfWidth * life(i));
    return std::pair(Painter::Vertex{state.worldToScreen * (points[i].position + side), {}},
                     Painter::Vertex{state.worldToScreen * (points[i].position - side), {}});
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [a, b] = edge(i - 1);
    const auto [c, d] = edge(i);
    const Color tint = color.WithAlpha(color.a * state.alpha * life(i));
    painter.DrawTriangle(nullptr, std::array{a, b, c}, tint);
    painter.DrawTriangle(nullptr, std::array{b, d, c}, tint);
  }
}

}  // namespace engine
