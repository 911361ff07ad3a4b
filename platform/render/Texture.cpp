/*
 * Holds a picture as pixels, SVG text or encoded bytes, and lends out its pixels at a size near
 * the one it is shown at. Sizes go in levels, each a doubling or halving: LevelFor picks one for a
 * scale and UseLevel lends that surface for the length of a callback. Only the pixel kind keeps
 * its surface; the others are made again from their source at each request, so a caller that needs
 * them often should keep its own copy.
 */
#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/assets/AssetStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/TextureLevels.h"

namespace engine {
namespace {

constexpr int LargestLevelSize = 4096;
constexpr int SmallestLevelSize = 4;

// Raised before use, so the first id is 1 and 0 stays free to mean no picture.
std::atomic<std::uint64_t> g_lastId;

using TextureLevels::SizeAt;

// A size of 0 is the drawing's own.
Surface Rasterize(std::string_view svg, int width, int height) {
  // The stream borrows the text, which must outlive it, and the SVG loader leaves closing it to
  // us.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), &SDL_RWclose);
  return TextureLevels::AsArgb(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr));
}

}  // namespace

Texture::Texture(Surface surface)
    : kind_(Kind::Pixels), surface_(TextureLevels::AsArgb(std::move(surface))), id_(++g_lastId) {
  std::call_once(sized_, [this] { size_ = {surface_->w, surface_->h}; });
}

Texture::Texture(Source source, std::optional<TextureSize> size)
    : kind_(source.kind), source_(std::move(source.text)), name_(std::move(source.name)), id_(++g_lastId) {
  // Without a size the flag stays unspent, and the first call of Size works it out.
  if (size) std::call_once(sized_, [&] { size_ = *size; });
}

const TextureSize& Texture::Size() const {
  std::call_once(sized_, [this] {
    Log::Warning("The size of " + name_ + " is not written in it plainly: it is drawn whole to learn it");
    // Level 0 is made without asking for the size; a call to Size from here would wait on its own
    // call_once forever. An unreadable drawing gets the size 1 by 1.
    const Surface drawn = Made(0);
    size_ = {drawn->w, drawn->h};
  });
  return size_;
}

void Texture::Repaint(Surface surface) {
  if (kind_ != Kind::Pixels) throw InvalidStateError("only a picture made from pixels is repainted");
  surface_ = TextureLevels::AsArgb(std::move(surface));
  size_ = {surface_->w, surface_->h};  // the size was set once already, by the maker
  // The id stays the same, so the version alone tells a holder of the old pixels that they are
  // stale.
  ++version_;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::shared_ptr<Texture> texture;
  Guarded(path, [&] {
    auto bytes = AssetStore::ReadAny(path, {".svg", ".png", ".jpg"});
    if (!bytes) return;
    // The content decides, not the extension: anything that does not begin with '<', even a
    // leading space, goes to Decode.
    texture = bytes->starts_with('<') ? FromSvg(std::move(*bytes), "the picture " + path)
                                      : Decode(std::move(*bytes), "the picture " + path);
  });
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string bytes, std::string name) {
  // Only the size is read here. Damage further into the bytes shows up when the pixels are first
  // made.
  const auto size = TextureSize::OfEncoded(bytes);
  if (!size) throw FormatError("not a PNG or JPEG picture");
  return std::shared_ptr<Texture>(new Texture({Kind::Encoded, std::move(bytes), std::move(name)}, size));
}

std::shared_ptr<Texture> Texture::FromRgb24(int width, int height, std::string_view pixels) {
  // Rows are packed without padding: 2 by 2 pixels take exactly 12 bytes.
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t{3} * width * height) {
    throw FormatError("the pixels do not match the picture's size");
  }
  Surface surface = NewSurface(width, height);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3, surface->format->format,
                    surface->pixels, surface->pitch);
  return std::make_shared<Texture>(std::move(surface));
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg, std::string name) {
  constexpr std::string_view Inherited = "currentColor";
  // White lets a tint show as its own colour. The replacement does not contain the word sought, so
  // searching on from the same place ends.
  for (auto at = svg.find(Inherited); at != svg.npos; at = svg.find(Inherited, at)) {
    svg.replace(at, Inherited.size(), "#ffffff");
  }
  const auto size = TextureSize::OfSvg(svg);
  return std::shared_ptr<Texture>(new Texture({Kind::Drawing, std::move(svg), std::move(name)}, size));
}

void Texture::ReadPixels(const std::function<void(SDL_Surface&)>& read) const {
  switch (kind_) {
    case Kind::Pixels:
      return read(*surface_);
    case Kind::Drawing:
      return read(*Rasterize(source_, 0, 0));
    case Kind::Encoded:
      return read(*TextureLevels::Decoded(source_));
  }
}

int Texture::LevelFor(float scale) const {
  constexpr float StretchAllowed = 1.1f;
  // A picture may be stretched by a tenth before a larger level is taken. At scale 1.1 level 0
  // still does; at 2 about 1.82 is wanted, so a drawing goes to level 1; at 0.5 about 0.45 is
  // wanted, so level -1, half size, is enough.
  const float wanted = scale / StretchAllowed;
  int level = 0;
  const int longer = std::max(width(), height()), shorter = std::min(width(), height());
  // Only a drawing gains detail when made larger, so other kinds never go above level 0.
  const bool redrawn = kind_ == Kind::Drawing && !unreadable_;
  while (redrawn && std::ldexp(1.0f, level) < wanted && SizeAt(longer, level + 1) <= LargestLevelSize) ++level;
  while (std::ldexp(1.0f, level - 1) >= wanted && SizeAt(shorter, level - 1) >= SmallestLevelSize) --level;
  return level;
}

void Texture::UseLevel(int level, const std::function<void(SDL_Surface&)>& use) const {
  if (kind_ == Kind::Pixels && level == 0) return use(*surface_);
  const Surface made = Made(level);
  use(*made);
}

Surface Texture::Made(int level) const {
  if (kind_ == Kind::Pixels) return TextureLevels::Halved(*surface_, level);
  if (!unreadable_) {
    try {
      if (kind_ == Kind::Encoded) return TextureLevels::DecodedAt(source_, level);
      // The drawing's own size is drawn as it is, not scaled to itself, to keep its pixels.
      return level == 0 ? Rasterize(source_, 0, 0) : Rasterize(source_, SizeAt(width(), level), SizeAt(height(), level));
    } catch (const FormatError& error) {
      Log::Error("Cannot draw " + name_ + ": " + error.what());
      // Remembered so that the failure is logged once and not tried again at each request.
      unreadable_ = true;
    }
  }
  // One transparent pixel stands in, so callers always get a surface.
  return NewSurface(1, 1);
}

}  // namespace engine
