/*
 * Carries a box from its starting side to x = 0, frame by frame, while the run is Playing.
 * SetParameters looks up the spawner first, since its level sets the speed and without it no
 * landing is counted. The hero's first contact raises the score and level here, and PlayerMovement
 * then sets hasCollided, which ends the slide. A short follow-up asks the spawner for the next box
 * unless Stop came first.
 */
#include "minigames/stackjump/BoxMovement.h"

#include "framework/utils/XRandom.h"
#include "minigames/stackjump/GameState.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackTags.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::StackJump {

using engine::GameObject;
using engine::Vec3;

float BoxMovement::calSpeed(int level) const {
  // Level 40 falls in tier 1 and draws r from 25 to 35. With r = 30 the default speed 10 becomes
  // 13.5 for a plus sign and 7.5 for a minus.
  const std::size_t tier = level >= HardLevels[2] ? 2 : level >= HardLevels[1] ? 1 : 0;
  const engine::Vec2 range = level <= 5 ? StartSpeedStep : HardSpeedSteps.at(tier);
  const float r = Utils::XRandom::RangeInclusive(range.x, range.y);
  const float sign = Utils::XRandom::Range(0, 2) == 1 ? -1.0f : 1.0f;
  const auto d = static_cast<float>(defaultBoxSpeed);
  return d + d * (sign * r / 100 + HardOffset / 100);
}

void BoxMovement::SetParameters(SpawnSide dir) {
  allBoxes = GameObject::FindInWorld("AllBoxes");
  playerTransform = GameObject::FindInWorld("Player");
  if (GameObject* ground = GameObject::FindInWorld("Ground")) spawner = ground->GetComponent<Spawner>();
  boxSpeed = calSpeed(spawner ? spawner->currentLevel : 0);
  direction = dir;
  const float scale = transform().localScale().x;
  const float x = dir == SpawnSide::right ? 7 + scale : -7 - scale;
  const float y = playerTransform ? playerTransform->transform().localPosition().y + yOffset : yOffset;
  transform().SetPosition({x, y, 0});
  if (allBoxes) gameObject().SetParent(allBoxes.get(), true);
  _isStart = true;
}

void BoxMovement::Stop() {
  _isStart = false;
  for (const auto& collider : _colliders) {
    if (collider) collider->SetEnabled(false);
  }
}

void BoxMovement::Update() {
  // Tested before the state check, so a finished box can go to rest while the run is paused or
  // over too.
  if (restsBelowView && isOutOfPlay()) {
    gameObject().SetActive(false);
    return;
  }
  if (GameStateManager::GameState() != State::Playing || !_isStart) return;
  engine::Transform& self = transform();
  if (!hasCollided && !(spawner && spawner->stopSpawner)) {
    const float step = boxSpeed * engine::Time::deltaTime();
    Vec3 at = self.position();
    // Moving along its own right axis, which stays the world's: a box never turns.
    if (direction == SpawnSide::right) {
      // A step may overshoot the middle, and the next frame then sets x to exactly 0: from 0.1 a
      // step of 0.2 gives -0.1, then 0. PlayerMovement compares the x of landed boxes for equality
      // and relies on this.
      at = at.x > ClampXPosition ? Vec3{at.x - step, at.y, at.z} : Vec3{ClampXPosition, at.y, at.z};
    } else {
      at = at.x < ClampXPosition ? Vec3{at.x + step, at.y, at.z} : Vec3{ClampXPosition, at.y, at.z};
    }
    self.SetPosition(at);
    const float localX = self.localPosition().x;
    if (localX < -OutsideX || localX > OutsideX) {
      // A box that leaves sideways has had no landing to request the next one, so its replacement
      // is requested here.
      if (spawner) spawner->SpawnItem(false);
      engine::Destroy(&gameObject());
      return;
    }
  }
  if (self.localPosition().y < BelowY) engine::Destroy(&gameObject());
}

// Landed on or stopped, with its follow-up over, and with every picture of it below the view.
bool BoxMovement::isOutOfPlay() const {
  if ((_isStart && !hasCollided) || _isFollowingUp) return false;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const float below = camera->ViewportToWorldPoint({0, 0}).y - RestBelowView;
  const auto isBelow = [below](const GameObject& object) {
    // An object without a picture counts as below, so it can't keep the box active.
    const auto* picture = object.GetComponent<engine::SpriteRenderer>();
    return !picture || picture->bounds().max().y < below;
  };
  if (!isBelow(gameObject())) return false;
  for (const auto& child : gameObject().children()) {
    if (!isBelow(*child)) return false;
  }
  return true;
}

void BoxMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (hasCollided || collision.gameObject().tag != Tags::Player || !spawner) return;
  ++spawner->currentScore;
  ++spawner->currentLevel;
  StartCoroutine(Spawn());
}

engine::Task BoxMovement::Spawn() {
  _isFollowingUp = true;
  co_await engine::WaitForSeconds(TakeBackSeconds);
  _isFollowingUp = false;
  if (!spawner) co_return;
  // A run that ended meanwhile takes this landing back, even once it has been paid.
  if (GameStateManager::GameState() == State::GameOver) {
    --spawner->currentScore;
    --spawner->currentLevel;
  }
  // Stop clears _isStart, so a box that hit the hero during the wait brings no successor.
  if (_isStart) spawner->SpawnItem(false);
}

}  // namespace MiniGames::StackJump
