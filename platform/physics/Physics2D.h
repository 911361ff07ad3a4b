#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"

namespace engine {

struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vec2 point, normal;
  float distance = 0;
};

// Queries see enabled colliders, triggers included, where their transforms are at this moment. Overlaps come nearest
// to the camera (lowest z) first.
class Physics2D {
 public:
  static Vec2 gravity();  // (0, -9.81) until set
  static void SetGravity(Vec2 gravity);

  // The nearest hit. A ray that starts inside a collider hits it at distance 0, so a ray without a direction, such
  // as one along the camera's axis, finds what lies under its origin.
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                             float distance = std::numeric_limits<float>::infinity(),
                                             const LayerMask& layers = LayerMask::All());

  static Collider2D* OverlapPoint(Vec2 point, const LayerMask& layers = LayerMask::All());
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, const LayerMask& layers = LayerMask::All());
  static std::vector<Collider2D*> OverlapAreaAll(const Rect& area, const LayerMask& layers = LayerMask::All());
};

}  // namespace engine
