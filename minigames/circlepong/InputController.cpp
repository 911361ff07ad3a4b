/*
 * Each frame turns the first touch into one of three events, with its screen position converted to
 * world space by the main camera. Joystick subscribes to them; further fingers are ignored.
 */
#include "minigames/circlepong/InputController.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace MiniGames::CirclePong {

void InputController::Update() {
  const auto touches = engine::Input::touches();
  if (touches.empty()) return;
  const engine::Touch& first = touches.front();
  const engine::Event<engine::Vec3>* event = nullptr;
  switch (first.phase) {
    case engine::TouchPhase::Began: event = &OnTouchBegan; break;
    case engine::TouchPhase::Moved: event = &OnTouchMoved; break;
    case engine::TouchPhase::Ended: event = &OnTouchEnded; break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled: return;
  }
  // Without a main camera there is no world point, so the event is dropped.
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  event->Raise(camera->ScreenToWorldPoint(first.position));
}

}  // namespace MiniGames::CirclePong
