/*
 * Keeps the run's state in a single engine-shared value, PreIntro until set, which the static
 * getter and setter both use.
 */
#include "minigames/flappybird/GameState.h"

#include "platform/core/Shared.h"

namespace MiniGames::FlappyBird {
namespace {
struct Current {
  State state = State::PreIntro;
};
}  // namespace

State GameStateManager::GameState() { return engine::Shared<Current>().state; }
void GameStateManager::SetGameState(State state) { engine::Shared<Current>().state = state; }

}  // namespace MiniGames::FlappyBird
