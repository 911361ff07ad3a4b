/*
 * Holds the table of piece shapes and works out their size, their centre and random picks. A shape
 * is known by its index in BlockData, which DrawShape() yields and CloneBlockMatrix() accepts.
 */
#include "minigames/blockpuzzle/BlockHelper.h"

#include "framework/utils/XRandom.h"

namespace MiniGame::BlockPuzzle {

namespace {

// Rows top to bottom, '#' a square.
constexpr BlockMatrix Shape(const char* a, const char* b = "", const char* c = "", const char* d = "",
                            const char* e = "") {
  BlockMatrix matrix{};
  // Rows left out are empty strings and stay all zero; the loop stops at a string's end, so ".#"
  // fills only column 1.
  const char* rows[5] = {a, b, c, d, e};
  for (int r = 0; r < 5; ++r)
    for (int col = 0; col < 5 && rows[r][col] != '\0'; ++col) matrix[r][col] = rows[r][col] == '#' ? 1 : 0;
  return matrix;
}

}  // namespace

const std::array<BlockMatrix, BlockHelper::ShapeCount> BlockHelper::BlockData = {
    Shape("#"),
    Shape("##"),
    Shape("###"),
    Shape("####"),
    Shape("#####"),
    Shape("#", "#"),
    Shape("#", "#", "#"),
    Shape("#", "#", "#", "#"),
    Shape("#", "#", "#", "#", "#"),
    Shape("##", "#."),
    Shape("##", ".#"),
    Shape(".#", "##"),
    Shape("#.", "##"),
    Shape("###", "#..", "#.."),
    Shape("###", "..#", "..#"),
    Shape("#..", "#..", "###"),
    Shape("..#", "..#", "###"),
    Shape("##", "##"),
    Shape("##.", ".##"),
    Shape(".#", "##", "#."),
    Shape(".##", "##."),
    Shape("#.", "##", ".#"),
    Shape("###", "###", "###"),
};

BlockMatrix BlockHelper::CloneBlockMatrix(int type) {
  // The second modulo brings negative types into range: -1 becomes 22, and 23 becomes 0.
  const int index = ((type % ShapeCount) + ShapeCount) % ShapeCount;
  return BlockData[static_cast<std::size_t>(index)];
}

BlockSize BlockHelper::SizeOf(const BlockMatrix& matrix) {
  // Measured from row 0 and column 0 to the last square found; an empty matrix gives 0 by 0.
  BlockSize size;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (matrix[r][c] != 0) {
        if (r + 1 > size.rows) size.rows = r + 1;
        if (c + 1 > size.columns) size.columns = c + 1;
      }
  return size;
}

std::array<float, 2> BlockHelper::PivotOf(const BlockSize& size) {
  // Dividing by 10 takes half the size as a fraction of 5. Three columns and two rows give (0.3,
  // 0.8); y is subtracted from 1 because rows count downwards.
  return {static_cast<float>(size.columns) / 10.0f, 1.0f - static_cast<float>(size.rows) / 10.0f};
}

// The upper bound is exclusive, so this yields 0 to 22 and the next method 1 to 5.
int BlockHelper::DrawShape() { return Utils::XRandom::Range(0, ShapeCount); }
int BlockHelper::DrawColour() { return Utils::XRandom::Range(1, ColourCount + 1); }

}  // namespace MiniGame::BlockPuzzle
