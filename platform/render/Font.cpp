/*
 * Measures and renders single lines of text with SDL_ttf, switching to the fallback font for
 * characters the typeface lacks. Split cuts a text into runs of one face each and measures them;
 * Width needs only the total, while Render goes on to draw the runs that Split left in runs_.
 * Faces are opened per pixel size on first use and kept.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/assets/AssetStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* FallbackPath = "Fonts/Fallback";

struct LoadedFonts {
  std::map<std::string, std::shared_ptr<Font>> byPath;
};

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
  // The entry is made, still null, before loading, so a font that fails stays null and is not
  // tried again. Loading the fallback adds to the same map, which leaves references to other
  // entries valid.
  const auto [entry, isNew] = Shared<LoadedFonts>().byPath.try_emplace(path);
  if (!isNew) return entry->second;
  auto& font = entry->second;
  Guarded("Font " + path, [&] {
    auto bytes = AssetStore::ReadAny(path, {".ttf"});
    if (!bytes) throw IoError("the file is missing");
    auto loaded = std::make_shared<Font>(std::move(*bytes), path == FallbackPath ? nullptr : Load(FallbackPath));
    loaded->Face(16);  // a damaged file fails here, once, instead of in every frame
    font = std::move(loaded);
  });
  return font;
}

// SDL_ttf counts its users, so each font keeps it alive for as long as it needs it.
Font::Font(std::string bytes, std::shared_ptr<Font> fallback)
    : bytes_(std::move(bytes)), fallback_(std::move(fallback)) {
  if (TTF_Init() != 0) throw Error(TTF_GetError());
}

Font::~Font() {
  // The faces must be closed while SDL_ttf is still running and bytes_, which they read from,
  // still exists.
  faces_.clear();
  TTF_Quit();
}

TTF_Font* Font::Face(int size) {
  size = std::clamp(size, 1, 1024);
  auto& face = faces_[size];
  if (!face) {
    // SDL reads bytes_ in place without copying it. The 1 hands the stream over to SDL_ttf, which
    // closes it.
    TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size);
    if (!opened) throw FormatError(TTF_GetError());
    face = {opened, &TTF_CloseFont};
    // Hinting would make a line's width stray from size to size, and lines are broken at one size only.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return face.get();
}

int Font::Split(std::string_view text, int size) {
  runs_.clear();
  TTF_Font* const own = Face(size);
  for (std::size_t at = 0; at < text.size();) {
    const Utf8::Character character = Utf8::First(text.substr(at));
    TTF_Font* face = !fallback_ || TTF_GlyphIsProvided32(own, character.code) ? own : fallback_->Face(size);
    // With "ab", a three-byte character from the fallback and "c", the runs start at 0, 2 and 5
    // with lengths 2, 3 and 1.
    if (runs_.empty() || runs_.back().face != face) runs_.push_back({face, at, 0});
    runs_.back().length += character.length;
    at += character.length;
  }
  int width = 0;
  for (Run& run : runs_) {
    TTF_SizeUTF8(run.face, RunText(text, run), &run.width, nullptr);
    width += run.width;
  }
  return width;
}

// The pointer is good until the next call, which reuses runText_.
const char* Font::RunText(std::string_view text, const Run& run) {
  runText_.assign(text.substr(run.start, run.length));
  return runText_.c_str();
}

int Font::LineHeight(int size) { return TTF_FontHeight(Face(size)); }

int Font::Width(std::string_view text, int size) { return Split(text, size); }

bool Font::Render(std::string_view text, int size, std::unique_ptr<Texture>& line) {
  const int width = Split(text, size);
  if (width <= 0) return false;
  Surface pixels = NewSurface(width, LineHeight(size));
  SDL_FillRect(pixels.get(), nullptr, 0x00FFFFFF);  // white under the gaps too, or scaling would darken the edges
  int x = 0;
  for (const Run& run : runs_) {
    if (const Surface glyphs{TTF_RenderUTF8_Blended(run.face, RunText(text, run), {255, 255, 255, 255})}) {
      // Lines up the baselines: with ascents of 20 here and 17 in the fallback, the fallback's
      // glyphs start 3 pixels lower.
      SDL_Rect place{x, TTF_FontAscent(Face(size)) - TTF_FontAscent(run.face), 0, 0};
      // Copies the glyphs' alpha as it is instead of blending them into the transparent surface.
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs.get(), nullptr, pixels.get(), &place);
    }
    x += run.width;
  }
  if (line) {
    line->Repaint(std::move(pixels));
  } else {
    line = std::make_unique<Texture>(std::move(pixels));
  }
  return true;
}

}  // namespace engine
