#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

struct _TTF_Font;

namespace engine {

// A typeface, backed by the asset Fonts/Fallback for the characters it lacks. Texts are one line of UTF-8;
// sizes are in pixels.
class Font {
 public:
  static constexpr const char* DefaultPath = "Fonts/Game";

  // The asset at path + ".ttf"; null (logged once) when it is missing or damaged.
  static std::shared_ptr<Font> Load(const std::string& path);

  Font(std::string bytes, std::shared_ptr<Font> fallback);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int LineHeight(int size);
  int Width(std::string_view text, int size);
  // White, one line high; null when the text covers no pixel.
  std::shared_ptr<Texture> Render(std::string_view text, int size);

 private:
  struct Run {
    _TTF_Font* face;
    std::string text;
    int width = 0;
  };
  _TTF_Font* Face(int size);
  std::vector<Run> Split(std::string_view text, int size);

  std::string bytes_;
  std::shared_ptr<Font> fallback_;
  std::map<int, std::shared_ptr<_TTF_Font>> faces_;
};

}  // namespace engine
