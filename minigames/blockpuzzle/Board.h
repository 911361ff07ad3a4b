#pragma once
#include <array>

#include "minigames/blockpuzzle/BlockHelper.h"

namespace MiniGame::BlockPuzzle {

// A 10 x 10 grid indexed [x][y]: x the column from the left, y the row from the bottom.
using Grid = std::array<std::array<int, 10>, 10>;

// The lines a drop completes, judged together before any is cleared.
struct FullLines {
  std::array<int, 10> columns{};
  std::array<int, 10> rows{};
  int columnCount = 0;
  int rowCount = 0;

  int count() const { return columnCount + rowCount; }
  // 10 a line; a square where a row and a column cross counts in both.
  int bonus() const { return 10 * count(); }
  // The combo banner's picture: none for one line, then 2, 3 and 4 or more lines.
  int comboPicture() const { return count() < 2 ? -1 : (count() >= 4 ? 2 : count() - 2); }
};

// The board's rules without its views: occupancy, colours, the drop test, the drop and the clearing.
struct Board {
  Grid arrValueCell{};
  Grid arrColorCell{};

  // Calls f(x, y) for each square the shape covers with its occupied box's bottom-left corner at (i, j).
  template <typename F>
  static void ForEachSquare(const BlockMatrix& matrix, BlockSize size, int i, int j, F&& f) {
    for (int r = size.rows - 1; r >= 0; --r)
      for (int c = size.columns - 1; c >= 0; --c)
        if (matrix[r][c] != 0) f(i + c, j + (size.rows - 1 - r));
  }

  bool Fits(const BlockMatrix& matrix, BlockSize size, int i, int j) const;
  // Places without testing; the number of squares placed.
  int Place(const BlockMatrix& matrix, BlockSize size, int i, int j, int colour);
  FullLines Full() const;
  // Empties the lines; colours stay as they are, unread on empty squares.
  void Clear(const FullLines& lines);
  // True when no shape fits at any anchor.
  bool NoneFits(const std::array<const BlockMatrix*, 3>& pieces) const;
};

}  // namespace MiniGame::BlockPuzzle
