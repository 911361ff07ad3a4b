#pragma once

namespace MiniGames::StackJump {

enum class GameState { PreIntro = 0, Intro = 1, Playing = 2, OMC = 3, Continue = 4, GameOver = 5 };

using State = GameState;

// The one current state of the run, read by the hero, the boxes, the spawner and the camera. It outlives a scene
// reload, so the hero sets it back when it comes alive.
class GameStateManager {
 public:
  static State GameState();
  static void SetGameState(State state);
};

}  // namespace MiniGames::StackJump
