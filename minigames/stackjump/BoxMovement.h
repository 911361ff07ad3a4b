#pragma once
#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/physics/ContactListeners.h"

namespace MiniGames::StackJump {

class Spawner;

// A box of the stack: it slides in from its side to the middle, counts the first landing on it and asks for the
// next box. Its solid collider hears a contact before the hero does, so the hero's landing sees the raised level.
class BoxMovement : public engine::Component, public engine::ICollisionListener2D {
 public:
  enum class SpawnSide { left = 0, right = 1 };

  static constexpr float ClampXPosition = 0;
  static constexpr std::array<int, 3> HardLevels{0, 30, 80};
  static constexpr engine::Vec2 StartSpeedStep{0, 5};
  static constexpr std::array<engine::Vec2, 3> HardSpeedSteps{engine::Vec2{20, 25}, engine::Vec2{25, 35},
                                                              engine::Vec2{30, 45}};
  static constexpr float HardOffset = 5;
  // Beyond these the box is gone.
  static constexpr float OutsideX = 10, BelowY = -12;
  static constexpr float TakeBackSeconds = 0.3f;
  // How far below the view a box has to be before it rests: a level, well past any shake of the camera.
  static constexpr float RestBelowView = 0.515f;

  engine::Handle<engine::GameObject> allBoxes, playerTransform;
  int defaultBoxSpeed = 10;
  float yOffset = 0;
  engine::Handle<Spawner> spawner;
  bool hasCollided = false;
  SpawnSide direction = SpawnSide::left;
  std::vector<engine::Handle<engine::Collider2D>> _colliders;
  float boxSpeed = 0;
  // A box that has done its part goes to rest once it is out of sight below the camera, which never comes down in a
  // run: nothing can reach it there, so it need cost nothing. Off only to compare a run with every box kept going.
  bool restsBelowView = true;

  void SetParameters(SpawnSide dir);
  void Stop();
  float calSpeed(int level) const;
  bool isStart() const { return _isStart; }

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  void Update() override;

 private:
  engine::Task Spawn();
  bool isOutOfPlay() const;

  bool _isStart = true;
  bool _isFollowingUp = false;
};

}  // namespace MiniGames::StackJump
