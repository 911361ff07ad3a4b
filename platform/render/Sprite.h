#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// A texture with the size and pivot it is drawn with.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // Width in texture pixels of the rim that a user-interface image does not stretch.
  float border = 0;

  Vec2 pixelSize() const { return {static_cast<float>(texture->width()), static_cast<float>(texture->height())}; }
  // In world units, around the pivot.
  Rect bounds() const {
    const Vec2 size = pixelSize() / pixelsPerUnit;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }

  // Null for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  // See Texture::Load. Sprites of one path share their texture.
  static std::shared_ptr<Sprite> Load(const std::string& path);

  // White shapes to tint. The disc and the square are one world unit across; the radius is in canvas units.
  static std::shared_ptr<Sprite> Circle();
  static std::shared_ptr<Sprite> Square();
  static std::shared_ptr<Sprite> RoundedRect(float radius);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
