#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"

namespace engine {

// A picture in memory; it never changes once made. The makers throw FormatError on bad data.
class Texture {
 public:
  // The asset at path + ".svg", ".png" or ".jpg"; null when there is none, or (logged) when it is damaged.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // From PNG or JPEG bytes.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  // Three bytes a pixel, top row first.
  static std::shared_ptr<Texture> FromRgb24(int width, int height, std::string_view pixels);
  // `currentColor` becomes white, so that a tint colours it.
  static std::shared_ptr<Texture> FromSvg(std::string svg);

  explicit Texture(Surface surface, std::string svg = {});

  int width() const;
  int height() const;
  // ARGB8888, top row first; for reading only.
  SDL_Surface* surface() const { return surface_.get(); }
  // Never reused, so a cache keyed by it cannot mistake a new texture for a freed one.
  std::uint64_t id() const { return id_; }

  // Sharp at any size takes more than one copy. Level n is 2^n times the size: a drawing is redrawn for it,
  // a bitmap can only be halved.
  int LevelFor(float scale) const;
  Surface MakeLevel(int level) const;

 private:
  Surface surface_;
  std::string svg_;
  std::uint64_t id_;
};

}  // namespace engine
