#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"

namespace engine {

// A picture in memory; it never changes once made. The makers throw FormatError on bad data, except that a drawing
// (SVG) is read only when its size or pixels are first asked for: one that cannot be read is then logged and stands
// as one clear pixel.
class Texture {
 public:
  // The asset at path + ".svg", ".png" or ".jpg"; null when there is none, or (logged) when it is damaged.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // From PNG or JPEG bytes.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  // Three bytes a pixel, top row first.
  static std::shared_ptr<Texture> FromRgb24(int width, int height, std::string_view pixels);
  // `currentColor` becomes white, so that a tint colours it. `name` says which drawing a log line is about.
  static std::shared_ptr<Texture> FromSvg(std::string svg, std::string name = "a drawing");

  explicit Texture(Surface surface);
  struct Drawing {
    std::string svg;
    std::string name;
  };
  explicit Texture(Drawing drawing);

  int width() const;
  int height() const;
  // ARGB8888, top row first; for reading only.
  SDL_Surface* surface() const;
  // Never reused, so a cache keyed by it cannot mistake a new texture for a freed one.
  std::uint64_t id() const { return id_; }

  // Sharp at any size takes more than one copy. Level n is 2^n times the size: a drawing is redrawn for it,
  // a bitmap can only be halved.
  int LevelFor(float scale) const;
  Surface MakeLevel(int level) const;

 private:
  // Drawn at its own size on first use: a picture that is never shown, on a hidden panel or in a headless run,
  // is never rasterised, which was most of the work before the first frame.
  mutable std::once_flag drawn_;
  mutable Surface surface_;
  std::string svg_;
  std::string name_;
  mutable bool unreadable_ = false;
  std::uint64_t id_;
};

}  // namespace engine
