#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/render/Surface.h"
#include "platform/render/TextureSize.h"

namespace engine {

// A picture. A drawing (SVG) keeps its text and a PNG or JPEG its bytes, not their pixels: the size comes from the
// file's own header, and the pixels are made for each use at the size it needs, then dropped, since the renderer keeps
// its own copy. A picture made from pixels keeps them, and only such a picture ever changes, by a repaint that gives
// it a new version: the pixels of one id and version never change.
class Texture {
 public:
  // The asset at path + ".svg", ".png" or ".jpg"; null when there is none, or (logged) when it is damaged.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // From PNG or JPEG bytes. Throws FormatError when they hold no such picture's size; one whose pixels turn out
  // damaged is logged when first drawn and stands as one clear pixel. `name` says which picture a log line is about.
  static std::shared_ptr<Texture> Decode(std::string bytes, std::string name = "a picture");
  // Three bytes a pixel, top row first.
  static std::shared_ptr<Texture> FromRgb24(int width, int height, std::string_view pixels);
  // `currentColor` becomes white, so that a tint colours it. A drawing that gives no size of its own is drawn once
  // to learn it; one that cannot be drawn is logged and stands as one clear pixel.
  static std::shared_ptr<Texture> FromSvg(std::string svg, std::string name = "a drawing");

  explicit Texture(Surface surface);

  int width() const { return Size().width; }
  int height() const { return Size().height; }
  // Never reused, so a cache keyed by it cannot mistake a new texture for a freed one.
  std::uint64_t id() const { return id_; }
  // Counts the repaints: a cache holds the pixels of one version and takes another as new pixels.
  std::uint64_t version() const { return version_; }

  // New pixels for a picture made from pixels, for the one owner that draws it: a text that changes keeps its
  // texture, and with it the renderer's place for it, instead of making a new one at every change.
  void Repaint(Surface surface);

  // Gives `read` the picture at its own size, top row first: the pixels it holds, or else pixels made for the call
  // in the decoder's layout (three bytes a pixel for a JPEG, ARGB8888 otherwise). Throws FormatError when they
  // cannot be made.
  void ReadPixels(const std::function<void(SDL_Surface&)>& read) const;

  // Sharp at any size takes more than one copy. Level n is 2^n times the size: a drawing is redrawn for it,
  // a bitmap can only be halved.
  int LevelFor(float scale) const;
  // Gives `use` the level in ARGB8888, made for the call unless it is the level-0 picture the texture holds.
  void UseLevel(int level, const std::function<void(SDL_Surface&)>& use) const;

 private:
  enum class Kind { Pixels, Drawing, Encoded };
  struct Source {
    Kind kind;
    std::string text;  // the drawing's text or the file's bytes
    std::string name;
  };
  Texture(Source source, std::optional<TextureSize> size);

  const TextureSize& Size() const;
  Surface Made(int level) const;

  Kind kind_;
  Surface surface_;
  std::string source_;
  std::string name_;
  // Set once: by the maker, or for a drawing that gives no size, by drawing it when first asked.
  mutable std::once_flag sized_;
  mutable TextureSize size_;
  mutable bool unreadable_ = false;  // logged already; stands as one clear pixel
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
