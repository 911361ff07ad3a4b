#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin, direction;
};

// An upright orthographic view of the world, centred on its object and looking along +z.
class Camera : public Component {
 public:
  // The camera the world is drawn with: the first enabled of those that are. Null when there is none.
  static Camera* main();

  float orthographicSize = 5;  // half the height it sees, in world units
  Color backgroundColor = Color::Black();

  float aspect() const;
  Affine worldToScreen() const;
  Vec2 WorldToScreenPoint(Vec3 world) const { return worldToScreen() * world.xy(); }
  // On the plane z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const { return worldToScreen().Inverse() * screen; }
  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  Vec2 WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
  Vec3 ViewportToWorldPoint(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
