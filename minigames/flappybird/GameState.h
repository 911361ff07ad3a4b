#pragma once

namespace MiniGames::FlappyBird {

// The values are stored nowhere, but the order is the run's order.
enum class GameState { PreIntro = 0, Intro = 1, Playing = 2, OMC = 3, Continue = 4, Dead = 5 };

using State = GameState;

// The one current state of the run, read by the bird, the spawner and the floor. It outlives a scene reload, so
// the bird sets it back at scene start and a replay before reloading.
class GameStateManager {
 public:
  static State GameState();
  static void SetGameState(State state);
};

}  // namespace MiniGames::FlappyBird
