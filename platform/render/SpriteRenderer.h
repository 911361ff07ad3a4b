#pragma once
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
 public:
  SpritePtr sprite;
  Color color;
  bool flipX = false, flipY = false;

  // In the world; empty without a sprite.
  Rect bounds() const;
  void Draw(Painter& painter, const DrawState& state) override;

 private:
  Affine Flip() const { return Affine::TRS({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}); }
};

}  // namespace engine
