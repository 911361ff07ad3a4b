#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Painter;

// What an object inherits from the objects above it when the world is drawn.
struct DrawState {
  Affine toWorld;
  Affine worldToScreen;
  float canvasScale = 0;  // screen pixels per canvas unit; 0 outside a canvas
  bool overlay = false;   // above everything the camera sees
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;  // the larger is drawn first among equal orders
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // on the screen

  Affine toScreen() const { return worldToScreen * toWorld; }
};

// A component that takes part in drawing: it changes the state of its object's whole subtree, or draws.
class DrawNode : public Component {
 public:
  virtual void AffectSubtree(DrawState&) {}
  // Sets the state this node itself is drawn with; false when it draws nothing.
  virtual bool Place(DrawState&) const { return false; }
  virtual void Draw(Painter&, const DrawState&) {}
  virtual bool CatchesPointer(Vec2 /*screen*/, const DrawState&) const { return false; }
};

}  // namespace engine
