/*
 * Keeps the game's rules on plain grids, with no view involved. Fits should be asked before Place,
 * which does not test, and Full reports completed lines that Clear then empties. NoneFits runs the
 * same drop test over the whole board to tell whether the game is lost.
 */
#include "minigames/blockpuzzle/Board.h"

namespace MiniGame::BlockPuzzle {

bool Board::Fits(const BlockMatrix& matrix, BlockSize size, int i, int j) const {
  bool fits = true;
  ForEachSquare(matrix, size, i, j, [&](int x, int y) {
    if (!fits) return;
    // The bounds come first so that the grid is never indexed outside 0 to 9. A row of three at i
    // = 8 covers x = 8, 9 and 10 and is refused at 10.
    if (x < 0 || y < 0 || x > 9 || y > 9 || arrValueCell[x][y] == 1) fits = false;
  });
  return fits;
}

int Board::Place(const BlockMatrix& matrix, BlockSize size, int i, int j, int colour) {
  int placed = 0;
  ForEachSquare(matrix, size, i, j, [&](int x, int y) {
    if (x < 0 || y < 0 || x > 9 || y > 9) return;
    arrValueCell[x][y] = 1;
    arrColorCell[x][y] = colour;
    ++placed;
  });
  return placed;
}

FullLines Board::Full() const {
  FullLines lines;
  for (int x = 0; x < 10; ++x) {
    bool full = true;
    for (int y = 0; y < 10 && full; ++y) full = arrValueCell[x][y] == 1;
    if (full) lines.columns[lines.columnCount++] = x;
  }
  for (int y = 0; y < 10; ++y) {
    bool full = true;
    for (int x = 0; x < 10 && full; ++x) full = arrValueCell[x][y] == 1;
    if (full) lines.rows[lines.rowCount++] = y;
  }
  return lines;
}

// A square where a row and a column cross is zeroed twice, which does no harm.
void Board::Clear(const FullLines& lines) {
  for (int k = 0; k < lines.rowCount; ++k)
    for (int x = 0; x < 10; ++x) arrValueCell[x][lines.rows[k]] = 0;
  for (int k = 0; k < lines.columnCount; ++k)
    for (int y = 0; y < 10; ++y) arrValueCell[lines.columns[k]][y] = 0;
}

bool Board::NoneFits(const std::array<const BlockMatrix*, 3>& pieces) const {
  // Every test is made, as the rules count them; the board is small.
  bool anyFits = false;
  for (const BlockMatrix* piece : pieces) {
    // A null entry is skipped, so three nulls also count as nothing fitting.
    if (piece == nullptr) continue;
    const BlockSize size = BlockHelper::SizeOf(*piece);
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j)
        if (Fits(*piece, size, i, j)) anyFits = true;
  }
  return !anyFits;
}

}  // namespace MiniGame::BlockPuzzle
