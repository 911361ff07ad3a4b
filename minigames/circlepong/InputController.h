#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace MiniGames::CirclePong {

// The first finger on the screen, as events carrying its world point. A stationary or cancelled finger raises
// nothing.
class InputController : public engine::Component {
 public:
  engine::Event<engine::Vec3> OnTouchBegan, OnTouchMoved, OnTouchEnded;

 protected:
  void Update() override;
};

}  // namespace MiniGames::CirclePong
