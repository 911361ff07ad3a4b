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
  faces_.clear();
  TTF_Quit();
}

TTF_Font* Font::Face(int size) {
  size = std::clamp(size, 1, 1024);
  auto& face = faces_[size];
  if (!face) {
    TTF_Font* opened = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size);
    if (!opened) throw FormatError(TTF_GetError());
    face = {opened, &TTF_CloseFont};
    // Hinting would make a line's width stray from size to size, and lines are broken at one size only.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return face.get();
}

std::vector<Font::Run> Font::Split(std::string_view text, int size) {
  std::vector<Run> runs;
  TTF_Font* const own = Face(size);
  while (!text.empty()) {
    const Utf8::Character character = Utf8::First(text);
    TTF_Font* face = !fallback_ || TTF_GlyphIsProvided32(own, character.code) ? own : fallback_->Face(size);
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text += text.substr(0, character.length);
    text.remove_prefix(character.length);
  }
  for (Run& run : runs) TTF_SizeUTF8(run.face, run.text.c_str(), &run.width, nullptr);
  return runs;
}

int Font::LineHeight(int size) { return TTF_FontHeight(Face(size)); }

int Font::Width(std::string_view text, int size) {
  int width = 0;
  for (const Run& run : Split(text, size)) width += run.width;
  return width;
}

std::shared_ptr<Texture> Font::Render(std::string_view text, int size) {
  const int width = Width(text, size);
  if (width <= 0) return nullptr;
  Surface line = NewSurface(width, LineHeight(size));
  SDL_FillRect(line.get(), nullptr, 0x00FFFFFF);  // white under the gaps too, or scaling would darken the edges
  int x = 0;
  for (const Run& run : Split(text, size)) {
    if (const Surface glyphs{TTF_RenderUTF8_Blended(run.face, run.text.c_str(), {255, 255, 255, 255})}) {
      SDL_Rect place{x, TTF_FontAscent(Face(size)) - TTF_FontAscent(run.face), 0, 0};
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs.get(), nullptr, line.get(), &place);
    }
    x += run.width;
  }
  return std::make_shared<Texture>(std::move(line));
}

}  // namespace engine
