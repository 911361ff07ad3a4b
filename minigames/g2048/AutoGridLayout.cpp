/*
 * Sizes a grid's cells so that its children fill the rectangle exactly, with either the column or
 * the row count fixed and the other worked out from the number of children.
 */
#include "minigames/g2048/AutoGridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace MiniGames::G2048::AutoGrid {

void AutoGridLayout::CalculateLayoutInputHorizontal() {
  GridLayoutGroup::CalculateLayoutInputHorizontal();
  // Every child counts, active or not, so hiding a tile never reflows the board.
  const int children = static_cast<int>(gameObject().children().size());
  int rows = 1, columns = 1;
  if (m_IsColumn) {
    columns = std::max(1, m_Column);
    // Rounds up: with 4 columns, 16 children need 4 rows and 17 need 5.
    rows = (children + columns - 1) / columns;
  } else {
    rows = std::max(1, m_Row);
    columns = (children + rows - 1) / rows;
  }
  // Without children the rounding above gives 0, which would then be a divisor below.
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  const engine::Rect own = transform().rect();
  cellSize = {(own.width - (columns - 1) * spacing.x - (padding.left + padding.right)) / columns,
              (own.height - (rows - 1) * spacing.y - (padding.top + padding.bottom)) / rows};
}

}  // namespace MiniGames::G2048::AutoGrid
