#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Shorthands for scene builders: each makes one object with its component, ready to draw.
namespace engine {

// Where an element sits in its parent, in canvas units.
struct Placement {
  Vec2 anchorMin, anchorMax, position, size;

  // Its centre at `position` from a point of the parent.
  static constexpr Placement At(Vec2 position, Vec2 size, Vec2 anchor = Align::Center) {
    return {anchor, anchor, position, size};
  }
  // The whole parent, less a margin all round.
  static constexpr Placement Fill(float margin = 0) { return {{0, 0}, {1, 1}, {}, {-2 * margin, -2 * margin}}; }
};

GameObject& MakeRect(GameObject& parent, std::string name, const Placement& placement);
Canvas& MakeCanvas(GameObject* parent, std::string name, int sortingOrder = 0);
EventSystem& MakeEventSystem(GameObject* parent = nullptr);
Image& MakeImage(GameObject& parent, std::string name, const Placement& placement, SpritePtr sprite, Color color = {});
Text& MakeText(GameObject& parent, std::string name, const Placement& placement, std::string text, int fontSize,
               Color color);
// Captions and icons go under its object.
Button& MakeButton(GameObject& parent, std::string name, const Placement& placement, SpritePtr face, Color color = {});

}  // namespace engine
