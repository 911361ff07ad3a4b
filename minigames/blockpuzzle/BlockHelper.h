#pragma once
#include <array>

namespace MiniGame::BlockPuzzle {

// A piece's shape: 5 x 5, row 0 the top row on screen, column 0 the leftmost; 1 where the piece has a square.
using BlockMatrix = std::array<std::array<int, 5>, 5>;

// Rows and columns of a shape's occupied box. Every shape touches row 0 and column 0, so this is its bounding box.
struct BlockSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const BlockSize&, const BlockSize&) = default;
};

// The 23 fixed shapes the tray offers, never rotated.
class BlockHelper {
 public:
  static constexpr int ShapeCount = 23;
  static constexpr int ColourCount = 5;  // colours 1 to 5; 0 is no colour

  static const std::array<BlockMatrix, ShapeCount> BlockData;

  // A copy of shape `type` (taken modulo the shape count), free to change.
  static BlockMatrix CloneBlockMatrix(int type);
  static BlockSize SizeOf(const BlockMatrix& matrix);
  // The centre of the occupied box as a pivot of the 5 x 5 area, (0, 0) its bottom-left corner.
  static std::array<float, 2> PivotOf(const BlockSize& size);

  // Independent uniform draws: nothing keeps the tray's pieces apart or checks that one fits.
  static int DrawShape();
  static int DrawColour();
};

}  // namespace MiniGame::BlockPuzzle
