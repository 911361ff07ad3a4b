#include "platform/ui/Text.h"

#include <limits>

#include "platform/core/Utf8.h"
#include "platform/render/Painter.h"

namespace engine {

const std::vector<std::string>& Text::lines() {
  Cache& cache = *cache_;
  const auto used = font ? font : Font::Load(Font::DefaultPath);
  const float width = wrap ? transform().rect().width : std::numeric_limits<float>::infinity();
  if (cache.text == text && cache.font == used && cache.fontSize == fontSize && cache.width == width)
    return cache.lines;

  cache = {text, used, fontSize, width, {}, 0, {}};
  for (std::size_t start = 0; used && start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    BreakParagraph(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  return cache.lines;
}

void Text::BreakParagraph(std::string_view paragraph) {
  Cache& cache = *cache_;
  const auto fits = [&](std::size_t length) {
    return cache.font->Width(paragraph.substr(0, length), fontSize) <= cache.width;
  };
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
    cache.lines.emplace_back(paragraph.substr(0, length));
    const std::size_t rest = paragraph.find_first_not_of(' ', length);
    if (rest == paragraph.npos) return;
    paragraph.remove_prefix(rest);
  }
  cache.lines.emplace_back(paragraph);
}

Vec2 Text::preferredSize() {
  Vec2 size;
  for (const std::string& line : lines()) {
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
    cache.rendered.clear();
    for (const std::string& line : cache.lines) cache.rendered.push_back(cache.font->Render(line, pixelSize));
  }

  const Rect area = transform().rect();
  const float lineHeight = cache.font->LineHeight(pixelSize) / pixelsPerUnit;
  std::size_t count = cache.rendered.size();
  if (truncate) count = std::min(count, static_cast<std::size_t>(std::max(0.0f, area.height / lineHeight)));

  float y = area.y + (area.height - count * lineHeight) * alignment.y + count * lineHeight;
  for (std::size_t i = 0; i < count; ++i) {
    y -= lineHeight;
    if (!cache.rendered[i]) continue;
    const float width = cache.rendered[i]->width() / pixelsPerUnit;
    const Rect place{area.x + (area.width - width) * alignment.x, y, width, lineHeight};
    painter.DrawTexture(*cache.rendered[i], state.toScreen(), place, DrawnColor(state));
  }
}

}  // namespace engine
