#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

// What a player sees and can touch, read from the draw list, for scripted runs and tests.
struct UiElement {
  Handle<GameObject> object;
  std::string path;  // the names from the root down, joined by '/'
  std::string kind;  // button, toggle, input, text, image, sprite or other
  std::optional<std::string> text;
  Rect rect;           // on the screen in pixels from the bottom left, as input takes them
  Vec2 point;          // where a tap goes: the middle of the part that is not clipped away
  bool world = false;  // seen through the camera rather than on a canvas
  bool hit = false;    // a pointer there would reach it: not covered, interactable, a target
};

class UiProbe {
 public:
  // Every active element that is drawn or can be hit, in drawing order (back to front).
  static std::vector<UiElement> Elements();
  // The first element in drawing order that a pointer could hit whose object is named `target` or whose text, as
  // shown, is `target`; failing that, the first such element inside an object of that name (a screen's root is
  // named after the screen). Case-sensitive.
  static std::optional<UiElement> Find(std::string_view target);
};

}  // namespace engine
