#pragma once
#include "platform/render/DrawNode.h"

namespace engine {

// Base of what is drawn in the world, through the main camera. A subclass overrides Draw.
class Renderer2D : public DrawNode {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  bool Place(DrawState& state) const override;
};

}  // namespace engine
