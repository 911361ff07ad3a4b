#pragma once
#include "platform/render/DrawNode.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Base of what is drawn on a canvas, inside its object's rectangle. A subclass overrides Draw.
class Graphic : public DrawNode {
 public:
  Color color;
  // Laid over `color` by a button for its pressed and disabled looks.
  Color stateTint;
  // Catches the pointer in its whole rectangle, however transparent it is.
  bool raycastTarget = true;

  RectTransform& rectTransform() const { return RectTransform::Of(*this); }

  bool Place(DrawState& state) const override { return state.canvasScale > 0; }
  bool CatchesPointer(Vec2 screen, const DrawState& state) const override {
    if (!raycastTarget) return false;
    const Affine toScreen = state.toScreen();
    return toScreen.Determinant() != 0 && transform().rect().Contains(toScreen.Inverse() * screen);
  }

 protected:
  Color DrawnColor(const DrawState& state) const { return color * stateTint * Color{1, 1, 1, state.alpha}; }
};

}  // namespace engine
