#pragma once
#include "platform/core/Math.h"

namespace engine {

// The game's screen in pixels, origin at the bottom left. A window shows it scaled and letterboxed, so its
// size does not follow the window's.
class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  static float dpi();
  static void SetMetrics(int width, int height, float dpi);

  static bool keepsAwake();
  static void SetKeepAwake(bool keepAwake);
};

}  // namespace engine
