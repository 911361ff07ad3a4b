#pragma once
#include "platform/anim/Skeleton.h"
#include "platform/render/Renderer2D.h"

namespace engine {

// A skeleton in the world. It stands still while its object is inactive.
class SkeletonRenderer : public Renderer2D {
 public:
  Skeleton skeleton;
  Color color;
  Vec2 size{1, 1};  // of the box around the object that the figure is fitted into

  void Draw(Painter& painter, const DrawState& state) override {
    skeleton.Draw(painter, state.toScreen(), Rect::FromCorners(-size / 2, size / 2), color);
  }

 protected:
  void Update() override { skeleton.Advance(Time::deltaTime()); }
};

}  // namespace engine
