#pragma once
#include "platform/anim/Skeleton.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A skeleton on a canvas, fitted into its rectangle. It stands still while its object is inactive.
class SkeletonGraphic : public Graphic {
 public:
  // A figure is usually decoration over something else, such as a hand over the button it points at.
  SkeletonGraphic() { raycastTarget = false; }

  Skeleton skeleton;
  Clock clock = Clock::Game;

  void Draw(Painter& painter, const DrawState& state) override {
    skeleton.Draw(painter, state.toScreen(), transform().rect(), DrawnColor(state));
  }

 protected:
  void Update() override { skeleton.Advance(ToSeconds(Time::Delta(clock))); }
};

}  // namespace engine
