#include "minigames/g2048/GameManager.h"
#include "platform/core/Log.h"

namespace MiniGames::G2048 {

void GameManager::GameOver() {
  state = GameState::GameOver;
  engine::Log::Info("Game Over");
}

}  // namespace MiniGames::G2048
