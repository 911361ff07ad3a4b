#pragma once
#include "minigames/frame/MiniGameInfo.h"

namespace engine {
class Transform;
}

namespace MiniGames::Frame {

// Three notched phone screens on which the silver board would sit under the notch.
class TallScreen {
 public:
  // In pixels, as the device reports them.
  static bool Is(int width, int height);
  // Moves the board down by the game's offset when the device's screen is one of them. Call it once.
  static bool MoveDown(engine::Transform& board, const MiniGameInfo& game);
};

}  // namespace MiniGames::Frame
