/*
 * Turns the paddle's pivot a little each frame in the direction of the held button, and can put it
 * back to the rotation it had at creation.
 */
#include "minigames/circlepong/Control.h"

#include "minigames/circlepong/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace MiniGames::CirclePong {

void Control::Awake() { defaultRotation = transform().rotation(); }

void Control::ResetRotation() { transform().SetRotation(defaultRotation); }

void Control::Update() {
  // At 75 degrees a second, a frame of 0.02 s turns the paddle by 1.5 degrees.
  if (!GameManager::GameStarted() || !gameManager) return;
  // Left (-1) turns counter-clockwise, which is a positive angle.
  transform().SetLocalRotation(transform().localRotation() -
                               horizontal * engine::Time::deltaTime() * gameManager->PlatformSpeed);
}

}  // namespace MiniGames::CirclePong
