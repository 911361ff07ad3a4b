/*
 * Turns touches into board moves while the state is Playing. The start of a touch records time and
 * position, and its end is measured against them to decide whether it was a swipe and which way it
 * went.
 */
#include "minigames/g2048/TouchInputManager.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace MiniGames::G2048 {

using namespace engine;

MoveDirection TouchInputManager::DirectionOf(Vec2 offset) {
  // The larger axis wins: an offset of (30, -80) is a move down.
  if (std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return offset.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void TouchInputManager::Update() {
  if (!gameManager || gameManager->state != GameState::Playing || Input::touches().empty()) return;
  for (const Touch& touch : Input::touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        isSwipe = true;
        fingerStartTime = Time::time();
        fingerStartPos = touch.position;
        break;
      case TouchPhase::Canceled:
        isSwipe = false;
        break;
      case TouchPhase::Ended: {
        const Vec2 offset = touch.position - fingerStartPos;
        // Both limits are strict, so at the default settings a swipe of exactly 50 pixels makes no
        // move.
        if (isSwipe && Time::time() - fingerStartTime < maxSwipeTime && offset.Magnitude() > minSwipeDist) {
          gameManager->Move(DirectionOf(offset));
        }
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        break;
    }
  }
}

}  // namespace MiniGames::G2048
