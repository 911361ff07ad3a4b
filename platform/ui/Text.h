#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;            // UTF-8; '\n' starts a new line
  std::shared_ptr<Font> font;  // null: the default font
  int fontSize = 48;           // in canvas units
  Vec2 alignment = Align::Center;
  // Breaks lines at the rectangle's width, between words where it can.
  bool wrap = true;
  // Leaves out the lines that do not fit its height, instead of overflowing.
  bool truncate = false;

  // As broken into lines, before any truncation; good until the text or its layout changes.
  const std::vector<std::string_view>& lines();
  Vec2 preferredSize();

  void Draw(Painter& painter, const DrawState& state) override;

 private:
  // Breaking and rendering are slow, so both are kept until what they were made from changes. A change reuses the
  // storage of what it replaces, down to the lines' textures, so that a text that changes every few frames, as a
  // counter does, allocates nothing.
  struct Rendered {
    std::unique_ptr<Texture> texture;
    bool shown = false;  // false for a line that covers no pixel
  };
  struct Cache {
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 0;
    float width = 0;
    std::vector<std::string_view> lines;  // in `text`
    int pixelSize = 0;                    // of `rendered`; 0 for none
    std::vector<Rendered> rendered;       // one a line, and those of lines there were before, to be reused
  };
  void BreakParagraph(std::string_view paragraph);

  Transient<Cache> cache_;
};

}  // namespace engine
