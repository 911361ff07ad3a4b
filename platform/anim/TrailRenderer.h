#pragma once
#include <vector>

#include "platform/anim/EffectRenderer.h"

namespace engine {

// A ribbon along the way its object has just come, narrowing and fading with age.
class TrailRenderer : public EffectRenderer {
 public:
  float time = 0.3f;  // how long a point of the way stays, in game seconds
  float width = 0.2f;
  Color color;

  // Call it after moving the object in one jump.
  void Clear() { points_->clear(); }

  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;  // in the world
    float age;
  };

  Transient<std::vector<Point>> points_;  // the oldest first
};

}  // namespace engine
