#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"

class b2Shape;

namespace engine::physics {

// A collider's shape in its body's frame, scale applied.
struct Outline {
  enum class Kind {
    Round,  // everything within `radius` of one point, or of the segment between two
    Polygon,
    Line,
  };
  Kind kind = Kind::Line;
  std::vector<Vec2> points;
  float radius = 0;

  // Allows for the rounding that turning a body brings.
  bool IsCloseTo(const Outline& other) const;
  // Cuts it into the convex shapes Box2D takes, leaving out what is too small for it: an object scaled to nothing
  // has no shape at all.
  void ForEachPiece(const std::function<void(const b2Shape&)>& take) const;
};

}  // namespace engine::physics
