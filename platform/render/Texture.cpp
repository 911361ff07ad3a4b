#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/assets/AssetStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int LargestLevelSize = 4096;
constexpr int SmallestLevelSize = 4;

std::atomic<std::uint64_t> g_lastId;

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

Surface AsArgb(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface || surface->w == 0 || surface->h == 0) {
    throw FormatError(std::string("cannot decode the picture: ") + SDL_GetError());
  }
  return surface;
}

// A size of 0 is the drawing's own.
Surface Rasterize(std::string_view svg, int width, int height) {
  const Stream stream = StreamOver(svg);
  return AsArgb(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr));
}

int SizeAt(int size, int level) { return std::max(1, static_cast<int>(std::ceil(std::ldexp(size, level)))); }

}  // namespace

Texture::Texture(Surface surface) : surface_(AsArgb(std::move(surface))), id_(++g_lastId) {
  std::call_once(drawn_, [] {});  // nothing left to draw
}

Texture::Texture(Drawing drawing) : svg_(std::move(drawing.svg)), name_(std::move(drawing.name)), id_(++g_lastId) {}

SDL_Surface* Texture::surface() const {
  std::call_once(drawn_, [this] {
    try {
      surface_ = Rasterize(svg_, 0, 0);
    } catch (const FormatError& error) {
      Log::Error("Cannot draw " + name_ + ": " + error.what());
      unreadable_ = true;
      surface_ = NewSurface(1, 1);
    }
  });
  return surface_.get();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::shared_ptr<Texture> texture;
  Guarded(path, [&] {
    const auto bytes = AssetStore::ReadAny(path, {".svg", ".png", ".jpg"});
    if (bytes) texture = bytes->starts_with('<') ? FromSvg(*bytes, "the picture " + path) : Decode(*bytes);
  });
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  const Stream stream = StreamOver(bytes);
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) throw FormatError("not a PNG or JPEG picture");
  return std::make_shared<Texture>(Surface(IMG_Load_RW(stream.get(), 0)));
}

std::shared_ptr<Texture> Texture::FromRgb24(int width, int height, std::string_view pixels) {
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
  for (auto at = svg.find(Inherited); at != svg.npos; at = svg.find(Inherited, at)) {
    svg.replace(at, Inherited.size(), "#ffffff");
  }
  return std::make_shared<Texture>(Drawing{std::move(svg), std::move(name)});
}

int Texture::width() const { return surface()->w; }
int Texture::height() const { return surface()->h; }

int Texture::LevelFor(float scale) const {
  constexpr float StretchAllowed = 1.1f;
  const float wanted = scale / StretchAllowed;
  int level = 0;
  const int longer = std::max(width(), height()), shorter = std::min(width(), height());
  const bool redrawn = !svg_.empty() && !unreadable_;  // known once the size is
  while (redrawn && std::ldexp(1.0f, level) < wanted && SizeAt(longer, level + 1) <= LargestLevelSize) ++level;
  while (std::ldexp(1.0f, level - 1) >= wanted && SizeAt(shorter, level - 1) >= SmallestLevelSize) --level;
  return level;
}

Surface Texture::MakeLevel(int level) const {
  const int w = SizeAt(width(), level), h = SizeAt(height(), level);
  if (!svg_.empty() && !unreadable_) return Rasterize(svg_, w, h);
  // One halving at a time: a linear filter looks at neighbours only, and would skip pixels in a larger step.
  const Surface larger = level < -1 ? MakeLevel(level + 1) : nullptr;
  Surface result = NewSurface(w, h);
  SDL_SoftStretchLinear(larger ? larger.get() : surface(), nullptr, result.get(), nullptr);
  return result;
}

}  // namespace engine
