/*
 * Breaks a string into lines, renders each line to a texture and places the textures in the
 * rectangle. Measuring and drawing both go through lines(), which rebuilds the cached lines when
 * text, font, size or width differ and sets the pixel size to 0, so that the next draw renders
 * them again. Without a font there are no lines, and nothing after that touches the font.
 */
#include "platform/ui/Text.h"

#include <limits>

#include "platform/core/Utf8.h"
#include "platform/render/Painter.h"

namespace engine {

const std::vector<std::string_view>& Text::lines() {
  Cache& cache = *cache_;
  const auto used = font ? font : Font::Load(Font::DefaultPath);
  const float width = wrap ? transform().rect().width : std::numeric_limits<float>::infinity();
  if (cache.text == text && cache.font == used && cache.fontSize == fontSize && cache.width == width)
    return cache.lines;

  // The lines are views into this copy, so it must be replaced before they are made and left alone
  // while they are in use.
  cache.text = text;
  cache.font = used;
  cache.fontSize = fontSize;
  cache.width = width;
  cache.lines.clear();
  cache.pixelSize = 0;
  const std::string_view all = cache.text;
  // A blank line is kept but a final newline adds none: "a\n\nb" gives three lines, "a\n" gives
  // one.
  for (std::size_t start = 0; used && start < all.size();) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    BreakParagraph(all.substr(start, end - start));
    start = end + 1;
  }
  return cache.lines;
}

void Text::BreakParagraph(std::string_view paragraph) {
  Cache& cache = *cache_;
  const auto fits = [&](std::size_t length) {
    return cache.font->Width(paragraph.substr(0, length), fontSize) <= cache.width;
  };
  // With room for five characters of equal width, "aa bb cc" breaks at the space at 5: "aa bb",
  // then "cc" once the space between is skipped.
  while (!paragraph.empty() && !fits(paragraph.size())) {
    std::size_t length = 0;
    for (auto space = paragraph.find(' ', 1); space != paragraph.npos && fits(space);
         space = paragraph.find(' ', space + 1)) {
      length = space;
    }
    if (length == 0) {  // one word wider than the line: as many characters as fit, and at least one
      const auto next = [&] { return length + Utf8::First(paragraph.substr(length)).length; };
      do {
        length = next();
      } while (length < paragraph.size() && fits(next()));
    }
    cache.lines.push_back(paragraph.substr(0, length));
    const std::size_t rest = paragraph.find_first_not_of(' ', length);
    if (rest == paragraph.npos) return;
    paragraph.remove_prefix(rest);
  }
  cache.lines.push_back(paragraph);
}

Vec2 Text::preferredSize() {
  Vec2 size;
  for (const std::string_view line : lines()) {
    size.x = std::max(size.x, static_cast<float>(cache_->font->Width(line, fontSize)));
    size.y += cache_->font->LineHeight(fontSize);
  }
  return size;
}

void Text::Draw(Painter& painter, const DrawState& state) {
  if (lines().empty()) return;
  Cache& cache = *cache_;

  // Rendered for the canvas's scale, not the object's own, so that a zooming popup does not render every frame.
  const float pixelsPerUnit = state.canvasScale * painter.pixelScale();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  if (std::exchange(cache.pixelSize, pixelSize) != pixelSize) {
    if (cache.rendered.size() < cache.lines.size()) cache.rendered.resize(cache.lines.size());
    for (std::size_t i = 0; i < cache.lines.size(); ++i) {
      Rendered& line = cache.rendered[i];
      line.shown = cache.font->Render(cache.lines[i], pixelSize, line.texture);
    }
  }

  const Rect area = transform().rect();
  const float lineHeight = cache.font->LineHeight(pixelSize) / pixelsPerUnit;
  std::size_t count = cache.lines.size();
  // The maximum with 0 matters because a negative float cannot be converted to an unsigned count.
  if (truncate) count = std::min(count, static_cast<std::size_t>(std::max(0.0f, area.height / lineHeight)));

  // Starts at the top of the block and steps down. In a rectangle from 0 to 100, two lines of 20
  // centred start at 70 and sit at 50 and 30.
  float y = area.y + (area.height - count * lineHeight) * alignment.y + count * lineHeight;
  for (std::size_t i = 0; i < count; ++i) {
    y -= lineHeight;
    const Rendered& line = cache.rendered[i];
    if (!line.shown) continue;
    const float width = line.texture->width() / pixelsPerUnit;
    const Rect place{area.x + (area.width - width) * alignment.x, y, width, lineHeight};
    painter.DrawTexture(*line.texture, state.toScreen(), place, DrawnColor(state));
  }
}

}  // namespace engine
