#pragma once
#include "platform/core/Transform.h"
#include "platform/render/Renderer2D.h"

namespace engine {

// Base of the effects that leave things behind in the world as their object moves. Under a canvas one is drawn as
// part of that canvas; elsewhere it sorts like any renderer. Lengths are in the object's own units.
class EffectRenderer : public Renderer2D {
 public:
  bool Place(DrawState& state) const override { return state.canvasScale > 0 || Renderer2D::Place(state); }

 protected:
  // World units per own unit.
  float unit() const { return std::abs(transform().lossyScale().x); }
};

}  // namespace engine
