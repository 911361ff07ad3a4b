/*
 * Moves the camera at a constant speed towards a height derived from the spawner's level, and
 * jitters the camera's parent while a shake lasts. The height is computed from the start position
 * instead of being added up, so no error builds up over a long run. Both motions stand still in
 * OMC and GameOver, since Update returns before them. A separate component eases a cloud between
 * two heights.
 */
#include "minigames/stackjump/CameraFollow.h"

#include <cmath>

#include "framework/utils/XRandom.h"
#include "minigames/stackjump/GameState.h"
#include "minigames/stackjump/PlayerMovement.h"
#include "minigames/stackjump/Spawner.h"
#include "platform/core/Time.h"

namespace MiniGames::StackJump {

using engine::GameObject;
using engine::Vec3;

void CameraFollow::Start() {
  if (GameObject* player = GameObject::FindInWorld("Player")) playerMovement = player->GetComponent<PlayerMovement>();
  if (GameObject* ground = GameObject::FindInWorld("Ground")) spawner = ground->GetComponent<Spawner>();
  camParent = gameObject().parent();
  _originalPosition = _targetPosition = transform().position();
  _moveStep = 0;
}

void CameraFollow::Update() {
  const State state = GameStateManager::GameState();
  if (state == State::OMC || state == State::GameOver) return;
  const int level = spawner ? spawner->currentLevel : 0;
  if (level != _moveStep) {
    _moveStep = level;
    // Level 4 puts the target 4 * 0.515 = 2.06 above the start.
    _targetPosition = {_originalPosition.x, _originalPosition.y + static_cast<float>(level) * PlayerMovement::DeltaMoveY(),
                       _originalPosition.z};
  }
  const Vec3 at = transform().position();
  const Vec3 towards = _targetPosition - at;
  const float distance = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
  const float step = Speed * engine::Time::deltaTime();
  // Local, as the parent rests at the origin whenever no shake runs.
  transform().SetLocalPosition(distance <= step || distance == 0 ? _targetPosition : at + towards * (step / distance));
  if (shake_intensity > 0) shakeStep();
}

void CameraFollow::Shake() {
  if (!camParent) return;
  // The pose taken here is the one shakeStep jitters around and restores at the end.
  originPosition = camParent->transform().position();
  originRotation = camParent->transform().rotation();
  shake_decay = 0.002f;
  // Intensity falls by shake_decay per frame, not per second, so a shake lasts about 40 frames
  // whatever the frame rate.
  shake_intensity = 0.08f;
}

void CameraFollow::shakeStep() {
  if (!camParent) {
    shake_intensity = 0;
    return;
  }
  const float i = shake_intensity;
  // A point inside the unit sphere, drawn by rejection.
  Vec3 offset;
  do {
    offset = {Utils::XRandom::Range(-1.0f, 1.0f), Utils::XRandom::Range(-1.0f, 1.0f), Utils::XRandom::Range(-1.0f, 1.0f)};
  } while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1);
  engine::Transform& shaken = camParent->transform();
  shaken.SetPosition(originPosition + offset * i);
  // The unnormalised quaternion of the jitter, read as a turn about z: 2 atan2(z, w).
  const float half = originRotation * engine::Deg2Rad / 2;
  // At i = 0.08 the jitter is at most 0.016, which turns an upright parent by less than 2 degrees.
  const float z = std::sin(half) + Utils::XRandom::Range(-i, i) * 0.2f;
  const float w = std::cos(half) + Utils::XRandom::Range(-i, i) * 0.2f;
  (void)Utils::XRandom::Range(-i, i);  // x and y of the quaternion turn nothing in the plane
  (void)Utils::XRandom::Range(-i, i);
  shaken.SetRotation(2 * std::atan2(z, w) / engine::Deg2Rad);
  shake_intensity -= shake_decay;
  if (shake_intensity <= 0) {
    // The last jitter is undone, so no offset stays behind in the parent.
    shaken.SetPosition(originPosition);
    shaken.SetRotation(originRotation);
  }
}

void CloudMovement::Start() {
  const float y = transform().localPosition().y;
  targetPosOne = y + Rise;
  targetPosTwo = y;
  targetPos = targetPosOne;
}

void CloudMovement::Update() {
  const Vec3 at = transform().localPosition();
  // t scales the gap that is left, not the whole distance, so the cloud gets close well before t
  // reaches 1 after about half a second.
  transform().SetLocalPosition({at.x, at.y + (targetPos - at.y) * t, at.z});
  if (t < 1) {
    t += 2 * engine::Time::deltaTime();
  } else {
    t = 0;
    // The float comparison is exact because, after Start, targetPos only holds copies of these two
    // values.
    targetPos = targetPos == targetPosOne ? targetPosTwo : targetPosOne;
  }
}

}  // namespace MiniGames::StackJump
