/*
 * Moves the scenery around the bird: the floor slides only in the Playing state, the background is
 * chosen once, and the camera takes its x from the bird.
 */
#include "minigames/flappybird/WorldScripts.h"

#include "framework/utils/XRandom.h"
#include "minigames/flappybird/GameState.h"
#include "platform/core/Time.h"

namespace MiniGames::FlappyBird {

void FloorMoveScript::Update() {
  if (GameStateManager::GameState() != State::Playing) return;
  engine::Vec3 local = transform().localPosition();
  // Wraps before stepping: a strip at -10.85 returns to 0, then moves on at one unit a second.
  if (local.x < -WrapLength) local.x = 0;
  // Along its own axes, which are the parent's unless the strip is turned.
  local.x -= engine::Time::deltaTime();
  transform().SetLocalPosition(local);
}

void RandomBackgroundScript::Start() {
  const int index = Utils::XRandom::Range(0, static_cast<int>(Backgrounds.size()));
  GetComponent<engine::SpriteRenderer>()->sprite = Backgrounds.at(static_cast<std::size_t>(index));
}

void CameraFollow::Update() {
  if (Player) transform().SetPosition({Player->position().x + 0.5f, 0, cameraZ});
}

}  // namespace MiniGames::FlappyBird
