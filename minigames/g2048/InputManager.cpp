/*
 * Polls the arrow keys each frame and passes a press to the board, but only in the Playing state,
 * so presses during a running move or a pause are dropped, not queued.
 */
#include "minigames/g2048/InputManager.h"

#include <array>
#include <utility>

#include "platform/input/Input.h"

namespace MiniGames::G2048 {

void InputManager::Update() {
  if (!gameManager || gameManager->state != GameState::Playing) return;
  using engine::Key;
  constexpr std::array<std::pair<Key, MoveDirection>, 4> Keys{{{Key::Right, MoveDirection::Right},
                                                              {Key::Left, MoveDirection::Left},
                                                              {Key::Up, MoveDirection::Up},
                                                              {Key::Down, MoveDirection::Down}}};
  for (const auto& [key, direction] : Keys) {
    // Returning limits a frame to one move: Right and Up together move right.
    if (engine::Input::GetKeyDown(key)) return gameManager->Move(direction);
  }
}

}  // namespace MiniGames::G2048
