/*
 * Draws a sprite by its object's transform, and nothing without one.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Painter.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
  // The flip comes before the transform, so it mirrors around the sprite's pivot.
  return (transform().localToWorld() * Flip()).Bounds(sprite ? sprite->bounds() : Rect{});
}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
  if (sprite) painter.DrawTexture(*sprite->texture, state.toScreen() * Flip(), sprite->bounds(), color);
}

}  // namespace engine
