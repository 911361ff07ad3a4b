#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::ads {

// An advert on the screen. It gets its input from the AdLayer, not from the game's event system.
class AdPanel : public Component {
 public:
  // Where a pointer went down on this panel and where it lifted, in screen pixels.
  virtual void Tap(Vec2 down, Vec2 up) = 0;
};

}  // namespace engine::ads
