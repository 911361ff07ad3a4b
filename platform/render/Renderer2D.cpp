/*
 * Fills in a world object's draw state from the main camera, and refuses when there is none.
 */
#include "platform/render/Renderer2D.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine {

bool Renderer2D::Place(DrawState& state) const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  // Only toWorld is taken over from the caller's state.
  DrawState own;
  own.toWorld = state.toWorld;
  own.worldToScreen = camera->worldToScreen();
  own.sortingLayer = sortingLayer;
  own.sortingOrder = sortingOrder;
  own.depth = transform().position().z;
  state = own;
  return true;
}

}  // namespace engine
