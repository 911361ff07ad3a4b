/*
 * Finds the nearest box on a ray by testing the enabled ones in turn.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const LayerMask& layers) {
  const float length = ray.direction.Magnitude();
  if (length == 0) return std::nullopt;
  // At unit length, DistanceAlong's result is a world distance and compares with maxDistance.
  const Ray unit{ray.origin, ray.direction / length};

  std::optional<RaycastHit> nearest;
  for (BoxCollider* collider : ActiveList<BoxCollider>::All()) {
    if (!layers.Contains(collider->gameObject().layer)) continue;
    const std::optional<float> distance = collider->DistanceAlong(unit);
    // Equality counts, so a later collider wins a tie.
    if (distance && *distance <= (nearest ? nearest->distance : maxDistance)) {
      nearest = RaycastHit{collider, unit.origin + unit.direction * *distance, *distance};
    }
  }
  return nearest;
}

}  // namespace engine
