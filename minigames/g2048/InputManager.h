#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace MiniGames::G2048 {

// The arrow keys: the first of right, left, up, down pressed this frame makes the move.
class InputManager : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;

 protected:
  void Update() override;
};

}  // namespace MiniGames::G2048
