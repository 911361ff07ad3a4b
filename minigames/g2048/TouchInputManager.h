#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace MiniGames::G2048 {

// Swipes: a touch that ends far enough from where it began, soon enough, makes one move. All touches share the
// one start record.
class TouchInputManager : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;
  float minSwipeDist = 50;   // screen pixels
  float maxSwipeTime = 1.5f;  // seconds

  float fingerStartTime = 0;
  engine::Vec2 fingerStartPos;
  bool isSwipe = false;

  // The move a finished swipe makes, by its offset (screen y grows upward; equal offsets count as vertical).
  static MoveDirection DirectionOf(engine::Vec2 offset);

 protected:
  void Update() override;
};

}  // namespace MiniGames::G2048
