/*
 * Recognises three exact portrait resolutions and lowers a board on them by the game's own offset.
 */
#include "minigames/frame/TallScreen.h"

#include "platform/core/Transform.h"
#include "platform/device/Screen.h"

namespace MiniGames::Frame {

bool TallScreen::Is(int width, int height) {
  // The width test also guards the division. That division drops the fraction, so 2436 by 1125
  // gives 2 and passes, while the same screen held sideways gives 0.
  if (width <= 0 || height / width < 2) return false;
  return (height == 2436 && width == 1125) || (height == 1792 && width == 828) || (height == 2688 && width == 1242);
}

bool TallScreen::MoveDown(engine::Transform& board, const MiniGameInfo& game) {
  if (!Is(engine::Screen::width(), engine::Screen::height())) return false;
  engine::Vec3 position = board.localPosition();
  position.y -= game.TallScreenOffset;
  board.SetLocalPosition(position);
  return true;
}

}  // namespace MiniGames::Frame
