#pragma once
#include <utility>
#include <vector>

namespace engine {

class LayoutGroup;

// Fits the canvases to the screen and runs the layout groups, each frame just before drawing.
class LayoutPass {
 public:
  LayoutPass();
  // For code that needs the result before then.
  static void RunNow();

 private:
  std::vector<std::pair<int, LayoutGroup*>> byDepth_;
};

}  // namespace engine
