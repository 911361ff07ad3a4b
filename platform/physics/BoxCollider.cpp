/*
 * Moves a ray into the box's local space and clips it against the three pairs of opposite faces.
 */
#include "platform/physics/BoxCollider.h"

#include <limits>

#include "platform/core/Transform.h"

namespace engine {

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
  const Affine toWorld = transform().localToWorld();
  if (toWorld.Determinant() == 0) return std::nullopt;
  const Vec3 origin = transform().InverseTransformPoint(ray.origin) - center;
  // Not normalised again, so a distance found here counts lengths of the world direction, even on
  // a scaled box.
  const Vec3 direction(toWorld.Inverse().Direction(ray.direction.xy()), ray.direction.z);

  // The stretch of the ray that lies between each pair of opposite faces.
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
    const float half = std::abs(size.*axis) / 2;
    if (direction.*axis == 0) {
      // The negated test also turns away a NaN.
      if (!(std::abs(origin.*axis) <= half)) return std::nullopt;
      continue;
    }
    // With half 1, origin -3 and direction 2, a is 1 and b is 2.
    const float a = (-half - origin.*axis) / direction.*axis, b = (half - origin.*axis) / direction.*axis;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
