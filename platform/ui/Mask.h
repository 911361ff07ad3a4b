#pragma once
#include "platform/core/Transform.h"
#include "platform/render/DrawNode.h"

namespace engine {

// Nothing below it is drawn, or catches the pointer, outside its rectangle.
class Mask : public DrawNode {
 public:
  void AffectSubtree(DrawState& state) override {
    const Rect area = state.toScreen().Bounds(transform().rect());
    state.clip = state.clip ? state.clip->Intersection(area) : area;
  }
};

}  // namespace engine
