#pragma once
#include "platform/core/GameObject.h"

namespace MiniGames::StackJump {

class PlayerMovement;
class Spawner;

// On the main camera: climbs one level for every box landed on, gliding, and holds while the run is paused or
// over. It can shake its parent for a moment.
class CameraFollow : public engine::Component {
 public:
  static constexpr float Speed = 3;  // world units per second

  engine::Handle<PlayerMovement> playerMovement;
  engine::Handle<Spawner> spawner;
  engine::Handle<engine::GameObject> camParent;
  engine::Vec3 originPosition;
  float originRotation = 0;  // degrees
  float shake_decay = 0;
  float shake_intensity = 0;

  void Shake();

 protected:
  void Start() override;
  void Update() override;

 private:
  void shakeStep();

  engine::Vec3 _originalPosition;
  int _moveStep = 0;
  engine::Vec3 _targetPosition;
};

// Bobs a cloud between its start height and 0.05 above it.
class CloudMovement : public engine::Component {
 public:
  static constexpr float Rise = 0.05f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float t = 0;
  float targetPos = 0, targetPosOne = 0, targetPosTwo = 0;
};

}  // namespace MiniGames::StackJump
