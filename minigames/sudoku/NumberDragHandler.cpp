/*
 * Turns presses and drags on the number strip into calls to SudokuManager::SetNumber for the
 * selected cell.
 */
#include "minigames/sudoku/NumberDragHandler.h"

#include <cmath>

#include "minigames/sudoku/SudokuManager.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::Sudoku {

int NumberDragHandler::KeyAt(engine::Vec2 local) const {
  const engine::Rect area = rt->rect();
  if (area.width <= 0 || area.height <= 0) return 0;
  // On a strip 900 wide, x = 250 gives 250 / 100 = 2.5, so column 2 and key 3.
  const auto column = static_cast<int>(std::floor(local.x / (area.width / 9)));
  const auto row = static_cast<int>(std::floor(local.y / area.height));
  return column >= 0 && column <= 8 && row == 0 ? column + 1 : 0;
}

void NumberDragHandler::Press(engine::Vec2 screen) {
  auto board = SudokuManager::intance();
  if (!board || !rt) return;
  const Block* selected = board->CurrentSelected();
  if (!selected) return;
  const int n = KeyAt(engine::Canvas::ScreenToLocal(*rt, screen) - rt->rect().min());
  // In pencil mode SetNumber toggles, so without currentNumber a finger resting on one key would
  // flip its note at each drag event.
  if (n == 0 || n == currentNumber || n == selected->num) return;
  board->SetNumber(n);
  currentNumber = n;
}

}  // namespace MiniGames::Sudoku
