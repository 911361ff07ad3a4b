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
  // White, one line high, into `line`: a new texture, or the one it holds repainted, so that a text that changes
  // keeps its texture. False, with `line` as it was, when the text covers no pixel.
  bool Render(std::string_view text, int size, std::unique_ptr<Texture>& line);

 private:
  // Characters in a row that one face draws.
  struct Run {
    _TTF_Font* face;
    std::size_t start, length;  // in the text split
    int width = 0;
  };
  _TTF_Font* Face(int size);
  // Into `runs_`, the width of the whole returned. A text is measured many times as it is broken into lines, and
  // again at each change, so the runs and their text are kept in reused storage.
  int Split(std::string_view text, int size);
  // A run's text, ended by the zero that SDL_ttf needs.
  const char* RunText(std::string_view text, const Run& run);

  std::string bytes_;
  std::shared_ptr<Font> fallback_;
  std::map<int, std::shared_ptr<_TTF_Font>> faces_;
  std::vector<Run> runs_;
  std::string runText_;
};

}  // namespace engine
