#include "platform/render/Sprite.h"

#include <map>

#include "platform/core/Shared.h"

namespace engine {
namespace {

constexpr int ShapeSize = 128;
constexpr float CornerRadius = 48;

struct Textures {
  std::map<std::string, std::weak_ptr<Texture>> byPath;
  std::map<std::string, std::shared_ptr<Texture>> shapes;
};

SpritePtr Shape(const std::string& element, float pixelsPerUnit, float border = 0) {
  auto& texture = Shared<Textures>().shapes[element];
  if (!texture) texture = Texture::FromSvg("<svg width='128' height='128'><" + element + " fill='#fff'/></svg>");
  return std::make_shared<Sprite>(Sprite{.texture = texture, .pixelsPerUnit = pixelsPerUnit, .border = border});
}

}  // namespace

SpritePtr Sprite::Create(std::shared_ptr<Texture> texture) {
  return texture ? std::make_shared<Sprite>(Sprite{.texture = std::move(texture)}) : nullptr;
}

SpritePtr Sprite::Load(const std::string& path) {
  auto& cached = Shared<Textures>().byPath[path];
  auto texture = cached.lock();
  if (!texture) cached = texture = Texture::Load(path);
  return Create(std::move(texture));
}

SpritePtr Sprite::Circle() { return Shape("circle cx='64' cy='64' r='64'", ShapeSize); }

SpritePtr Sprite::Square() {
  // Plain white looks the same stretched to any size: a bitmap, rather than a drawing that is redrawn larger for
  // sharp edges it does not have (a full-screen shade would take a 1024-pixel copy).
  auto& texture = Shared<Textures>().shapes["square"];
  if (!texture) texture = Texture::FromRgb24(ShapeSize, ShapeSize, std::string(3 * ShapeSize * ShapeSize, '\xff'));
  return std::make_shared<Sprite>(Sprite{.texture = texture, .pixelsPerUnit = ShapeSize});
}

SpritePtr Sprite::RoundedRect(float radius) {
  return Shape("rect width='128' height='128' rx='48'", 100 * CornerRadius / std::max(radius, 0.01f), CornerRadius);
}

}  // namespace engine
