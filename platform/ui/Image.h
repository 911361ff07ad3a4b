#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A sprite, or without one a plain rectangle. A sprite with a border keeps its corners when stretched.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { None, Horizontal, Vertical, Radial };

  SpritePtr sprite;
  bool preserveAspect = false;
  Fill fillMethod = Fill::None;
  float fillAmount = 1;
  // From the right, from the top, or counter-clockwise.
  bool fillReversed = false;

  void SetNativeSize();
  void Draw(Painter& painter, const DrawState& state) override;

 private:
  Rect DrawnRect() const;
  Rect FilledPart(Rect area) const;
  void DrawSliced(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const;
  void DrawRadial(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const;
};

}  // namespace engine
