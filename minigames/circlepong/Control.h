#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace MiniGames::CirclePong {

class GameManager;

// On the paddle's pivot: the left and right buttons turn it while held, but only while play runs. A button held
// through a countdown turns the paddle as soon as play starts.
class Control : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;

  void SetButton(bool left) { horizontal = left ? -1.0f : 1.0f; }
  void SetButtonUp() { horizontal = 0; }
  void ResetRotation();
  float Horizontal() const { return horizontal; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float horizontal = 0;
  float defaultRotation = 0;  // world degrees at creation
};

}  // namespace MiniGames::CirclePong
