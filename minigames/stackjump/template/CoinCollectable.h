#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/physics/ContactListeners.h"

namespace MiniGames::StackJump {
class Spawner;
}

namespace MiniGames::StackJump::Template {

// A coin above the stack. The hero that touches it holds still in the middle while the boxes near the middle are
// drawn into line; then the box still sliding is set on the stack as if landed, the hero is put on it and play
// goes on.
class CoinCollectable : public engine::Component, public engine::ITriggerListener2D {
 public:
  static constexpr float PullBand = 2;     // boxes this close to the middle are drawn in
  static constexpr float InLine = 0.01f;   // a top box this close to the middle is not moved
  static constexpr float FinishSeconds = 0.2f;
  static constexpr float HeroGravityAfter = 2;

  engine::Handle<Spawner> spawner;
  bool moveAllBoxes = false;
  engine::Handle<engine::GameObject> allBoxes;
  engine::Handle<engine::GameObject> playerTransform;
  engine::Handle<engine::GameObject> hollowSquare;
  float t = 0;
  float animT = 0;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task Pulse();
  engine::Task Finish(bool askForBox);
  void settle();

  bool _finishing = false;
};

}  // namespace MiniGames::StackJump::Template
