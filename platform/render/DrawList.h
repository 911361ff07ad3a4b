#pragma once
#include <vector>

#include "platform/render/DrawNode.h"

namespace engine {

// Everything visible, back to front: the camera's view before the overlay canvases, each by sorting layer,
// sorting order, depth and last by place in the hierarchy. Drawing and pointer tests share this one order.
class DrawList {
 public:
  struct Item {
    DrawNode* node;
    DrawState state;
  };

  // False when the picture equals the last one the painter drew, which it then leaves as it is.
  static bool DrawWorld(Painter& painter);
  // The frontmost node that catches a pointer there, or null.
  static DrawNode* Raycast(Vec2 screen);
  // Every node as it would be drawn now, back to front, for tools that read the screen. Good until the world changes.
  static std::vector<Item> Snapshot();

 private:
  void Collect();
  void Visit(const GameObject& object, DrawState state);

  std::vector<Item> items_;
  std::vector<const Item*> sorted_;
  std::vector<DrawNode*> nodes_;  // of the object being visited
};

}  // namespace engine
