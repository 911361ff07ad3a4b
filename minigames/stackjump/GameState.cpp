/*
 * Keeps the run's state in one shared Current, which starts at PreIntro and takes any new state
 * without checks.
 */
#include "minigames/stackjump/GameState.h"

#include "platform/core/Shared.h"

namespace MiniGames::StackJump {
namespace {
struct Current {
  State state = State::PreIntro;
};
}  // namespace

State GameStateManager::GameState() { return engine::Shared<Current>().state; }
void GameStateManager::SetGameState(State state) { engine::Shared<Current>().state = state; }

}  // namespace MiniGames::StackJump
