#pragma once
#include <optional>

#include "platform/core/ActiveList.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace engine {

// A box with depth for Physics::Raycast to pick; it takes no part in the 2D simulation. Its width and height follow
// the transform's scale and rotation.
class BoxCollider final : public Component {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

  // How many lengths of its direction the ray goes before it enters the box: 0 from inside, none when it misses.
  std::optional<float> DistanceAlong(const Ray& ray) const;

 private:
  void OnEnable() override { ActiveList<BoxCollider>::Add(this); }
  void OnDisable() override { ActiveList<BoxCollider>::Remove(this); }
};

}  // namespace engine
