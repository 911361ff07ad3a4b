#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::FlappyBird {

// The ground strip: slides left while the bird plays and jumps back after 10.8 units, one length of its pattern.
class FloorMoveScript : public engine::Component {
 public:
  static constexpr float WrapLength = 10.8f;

 protected:
  void Update() override;
};

// Shows one of its backgrounds, picked at scene start.
class RandomBackgroundScript : public engine::Component {
 public:
  std::vector<engine::SpritePtr> Backgrounds;

 protected:
  void Start() override;
};

// Follows the bird sideways, half a unit ahead of it, and never up or down.
class CameraFollow : public engine::Component {
 public:
  float cameraZ = 0;
  engine::Handle<engine::Transform> Player;

 protected:
  void Start() override { cameraZ = transform().position().z; }
  void Update() override;
};

}  // namespace MiniGames::FlappyBird
