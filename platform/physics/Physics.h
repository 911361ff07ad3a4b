#pragma once
#include <optional>

#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace engine {

struct RaycastHit {
  Handle<BoxCollider> collider;
  Vec3 point;
  float distance = 0;
};

// Picking in depth, typically with Camera::ScreenPointToRay. For the 2D colliders see Physics2D.
class Physics {
 public:
  // The nearest enabled BoxCollider; of two equally near, the one enabled later.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                           const LayerMask& layers = LayerMask::All());
};

}  // namespace engine
