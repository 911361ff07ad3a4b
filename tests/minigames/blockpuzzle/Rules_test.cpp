/*
 * Checks the block puzzle's rules without a screen: the shapes, the board, the payout and the
 * stored strings. A shape is a 5 by 5 matrix read as [row][column] from the top, while the board
 * is read as [x][y] with y going up, so placing a shape turns its rows over. Board tests take
 * shapes by index from BlockHelper, measure them with SizeOf and hand both to Fits or Place. The
 * tests that draw random numbers or touch settings create a headless host first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/XRandom.h"
#include "minigames/blockpuzzle/BlockHelper.h"
#include "minigames/blockpuzzle/Board.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"

namespace MiniGame::BlockPuzzle {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Goes row by row from the top left, so the cells in the table below have to be listed in that
// same order for the vectors to compare equal.
Cells CellsOf(const BlockMatrix& m) {
  Cells cells;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (m[r][c] != 0) cells.emplace_back(r, c);
  return cells;
}

TEST(BlockPuzzleBlockHelper, EveryShapeHasItsCellsSizeAndPivot) {
  struct Row {
    int index;
    Cells cells;
    BlockSize size;
  };
  // Sizes are rows first, then columns: shape 1 is {1, 2}, one row of two squares. The order of
  // the shapes matters, as their indices are used by the tutorial data and stored in saved games.
  const std::vector<Row> table = {
      {0, {{0, 0}}, {1, 1}},
      {1, {{0, 0}, {0, 1}}, {1, 2}},
      {2, {{0, 0}, {0, 1}, {0, 2}}, {1, 3}},
      {3, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {1, 4}},
      {4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {1, 5}},
      {5, {{0, 0}, {1, 0}}, {2, 1}},
      {6, {{0, 0}, {1, 0}, {2, 0}}, {3, 1}},
      {7, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {4, 1}},
      {8, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {5, 1}},
      {9, {{0, 0}, {0, 1}, {1, 0}}, {2, 2}},
      {10, {{0, 0}, {0, 1}, {1, 1}}, {2, 2}},
      {11, {{0, 1}, {1, 0}, {1, 1}}, {2, 2}},
      {12, {{0, 0}, {1, 0}, {1, 1}}, {2, 2}},
      {13, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, {3, 3}},
      {14, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, {3, 3}},
      {15, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {3, 3}},
      {16, {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {3, 3}},
      {17, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {2, 2}},
      {18, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}, {2, 3}},
      {19, {{0, 1}, {1, 0}, {1, 1}, {2, 0}}, {3, 2}},
      {20, {{0, 1}, {0, 2}, {1, 0}, {1, 1}}, {2, 3}},
      {21, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {3, 2}},
      {22, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {3, 3}},
  };
  // The wrap check below adds this same 23, so both have to change together if a shape is added.
  ASSERT_EQ(table.size(), 23u);
  for (const Row& row : table) {
    const BlockMatrix m = BlockHelper::CloneBlockMatrix(row.index);
    EXPECT_EQ(CellsOf(m), row.cells) << row.index;
    EXPECT_EQ(BlockHelper::SizeOf(m), row.size) << row.index;
    // Indices past the end start again: 23 gives shape 0 and 45 gives shape 22.
    EXPECT_EQ(CellsOf(BlockHelper::CloneBlockMatrix(row.index + 23)), row.cells) << "wraps " << row.index;
  }
  // For a square of side n the pivot is n/10 and 1 - n/10, so side 3 gives 0.3 and 0.7.
  EXPECT_EQ((BlockHelper::PivotOf({1, 1})), (std::array<float, 2>{0.1f, 0.9f}));
  EXPECT_EQ((BlockHelper::PivotOf({3, 3})), (std::array<float, 2>{0.3f, 0.7f}));
}

TEST(BlockPuzzleBlockHelper, CopiesAreIndependentAndDrawsCoverTheirRanges) {
  engine::HeadlessHost host;
  BlockMatrix a = BlockHelper::CloneBlockMatrix(0);
  const BlockMatrix b = BlockHelper::CloneBlockMatrix(0);
  // Writes to a corner that shape 0 leaves empty; a copy sharing storage would show the 1 in `b`
  // or in the master table.
  a[4][4] = 1;
  EXPECT_EQ(b[4][4], 0);
  EXPECT_EQ(BlockHelper::BlockData[0][4][4], 0);

  // A fixed seed makes the draws the same in each run. An even spread over 23 shapes gives about
  // 87 draws apiece, enough for none to be missed.
  Utils::XRandom::Seed(7);
  std::set<int> shapes, colours;
  for (int k = 0; k < 2000; ++k) {
    shapes.insert(BlockHelper::DrawShape());
    colours.insert(BlockHelper::DrawColour());
  }
  // 23 different whole numbers with 0 as the lowest and 22 as the highest leave no gap between
  // them.
  EXPECT_EQ(shapes.size(), 23u);
  EXPECT_EQ(*shapes.begin(), 0);
  EXPECT_EQ(*shapes.rbegin(), 22);
  EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5}));
}

// Fills whole lines of the value grid and leaves colours alone. A square where a row and a column
// cross is simply set twice.
Board FromRows(std::initializer_list<int> fullRows, std::initializer_list<int> fullColumns) {
  Board board;
  for (int y : fullRows)
    for (int x = 0; x < 10; ++x) board.arrValueCell[x][y] = 1;
  for (int x : fullColumns)
    for (int y = 0; y < 10; ++y) board.arrValueCell[x][y] = 1;
  return board;
}

TEST(BlockPuzzleBoard, AnchorMappingAndDropTest) {
  Board board;
  // Shape 11 (.#/##) at (2, 3): its bottom row lands on y = 3, its top square on [3, 4].
  const BlockMatrix corner = BlockHelper::CloneBlockMatrix(11);
  // The arguments after the size are x, y and colour, and the result is the number of squares
  // filled. Matrix row 1 goes to y = 3 and row 0 to y = 4, so the shape's empty corner is [2, 4],
  // which must stay 0.
  EXPECT_EQ(board.Place(corner, BlockHelper::SizeOf(corner), 2, 3, 4), 3);
  EXPECT_EQ(board.arrValueCell[2][3], 1);
  EXPECT_EQ(board.arrValueCell[3][3], 1);
  EXPECT_EQ(board.arrValueCell[3][4], 1);
  EXPECT_EQ(board.arrValueCell[2][4], 0);
  EXPECT_EQ(board.arrColorCell[3][4], 4);

  const BlockMatrix square = BlockHelper::CloneBlockMatrix(22);
  const BlockSize size = BlockHelper::SizeOf(square);
  Board empty;
  // A side of 3 placed at 7 covers 7 to 9, the last squares of the board; placed at 8 it would
  // need square 10.
  EXPECT_TRUE(empty.Fits(square, size, 7, 7));
  EXPECT_FALSE(empty.Fits(square, size, 8, 0));
  EXPECT_FALSE(empty.Fits(square, size, 0, 8));
  EXPECT_FALSE(board.Fits(square, size, 1, 2));  // covers [2, 3]
  // Covers x from 4 to 6, starting right beside the placed shape, whose last column is 3.
  EXPECT_TRUE(board.Fits(square, size, 4, 3));
}

TEST(BlockPuzzleBoard, ClearsLinesWithCrossingsPointsAndBanner) {
  struct Case {
    std::initializer_list<int> rows, columns;
    int bonus;
    int picture;
  };
  // Each line is worth 10, rows and columns alike. The picture goes by the number of lines: none
  // (-1) for one, 0 for two, 1 for three, and 2 for four or more.
  const Case cases[] = {
      {{4}, {}, 10, -1},
      {{4}, {7}, 20, 0},
      {{1, 2}, {3}, 30, 1},
      {{1, 2}, {3, 4}, 40, 2},
      {{0, 1, 2}, {8, 9}, 50, 2},
  };
  for (const Case& c : cases) {
    Board board = FromRows(c.rows, c.columns);
    const FullLines lines = board.Full();
    EXPECT_EQ(lines.rowCount, static_cast<int>(c.rows.size()));
    EXPECT_EQ(lines.columnCount, static_cast<int>(c.columns.size()));
    EXPECT_EQ(lines.bonus(), c.bonus);
    EXPECT_EQ(lines.comboPicture(), c.picture);
    board.Clear(lines);
    // The board held nothing but full lines, so it must end up empty. Row 4 with column 7 is 19
    // squares and not 20, as the crossing belongs to both, and it still counts for two lines.
    EXPECT_EQ(board.arrValueCell, Grid{});
  }
}

TEST(BlockPuzzleBoard, IsLostOnlyWhenNoPieceFits) {
  // Every square taken but a single hole at [0, 0].
  Board board;
  for (auto& column : board.arrValueCell) column.fill(1);
  board.arrValueCell[0][0] = 0;
  const BlockMatrix bar = BlockHelper::CloneBlockMatrix(4), square = BlockHelper::CloneBlockMatrix(22),
                    single = BlockHelper::CloneBlockMatrix(0);
  // Neither the bar of five nor the 3 by 3 square goes into one hole. A single fitting piece, here
  // the middle one, is enough to keep the game going.
  EXPECT_TRUE(board.NoneFits({&bar, &square, &bar}));
  EXPECT_FALSE(board.NoneFits({&bar, &single, &square}));
}

TEST(BlockPuzzlePayout, SilverFormula) {
  const auto& game = MiniGames::Frame::Info(MiniGames::Frame::GameId::BlockPuzzle);
  // These rows fit half the score, rounded down, up to 2000, and 0.6 for each point beyond: 2005
  // gives 1000 + 3, and 3000 gives 1000 + 600. At 2001 the extra 0.6 is dropped.
  const std::pair<int, int> table[] = {{2, 0}, {3, 1}, {30, 15}, {2000, 1000}, {2001, 1000}, {2005, 1003}, {3000, 1600}};
  for (const auto& [score, silver] : table) EXPECT_EQ(game.Payout(score), silver) << score;
}

TEST(BlockPuzzleStoredState, BoardStringsAndTutorialBoards) {
  engine::HeadlessHost host;
  Grid grid{};
  EXPECT_EQ(UserDataBlockPuzzleControler::ToDigits(grid), std::string(100, '0'));
  grid[3][2] = 1;
  const std::string digits = UserDataBlockPuzzleControler::ToDigits(grid);
  // The string runs along x within each y, so [3][2] is at 2 * 10 + 3 = 23. Written the other way
  // round it would be at 32.
  EXPECT_EQ(digits.find('1'), 23u);
  EXPECT_EQ(UserDataBlockPuzzleControler::FromDigits(digits), grid);

  const Grid step2 = UserDataBlockPuzzleControler::LoadTutorialGridBlock(2);
  EXPECT_EQ(step2[5][9], 1);
  EXPECT_EQ(step2[0][3], 1);
  EXPECT_EQ(step2[5][3], 0);
  EXPECT_EQ(UserDataBlockPuzzleControler::LoadColorTutorialGridBlock(2)[8][4], 5);
  // Tutorial pieces are shape indices from the table above: 17 is the 2 by 2 square, 13 and 11 are
  // corners.
  EXPECT_EQ(UserDataBlockPuzzleControler::LoadTutorialMiniBlock(1)[1], 17);
  EXPECT_EQ(UserDataBlockPuzzleControler::LoadTutorialMiniBlock(2)[0], 13);
  EXPECT_EQ(UserDataBlockPuzzleControler::LoadTutorialMiniBlock(3)[2], 11);
}

TEST(BlockPuzzleStoredState, KeysAndTheirDefaults) {
  engine::HeadlessHost host;
  // Read before anything is saved, so these are the values a new player gets.
  EXPECT_EQ(UserDataBlockPuzzleControler::GetScore(), 0);
  EXPECT_EQ(UserDataBlockPuzzleControler::GetBestScore(), 0);
  EXPECT_FALSE(UserDataBlockPuzzleControler::GetStatusSaveGame());
  Grid grid{};
  grid[3][2] = 1;
  UserDataBlockPuzzleControler::SaveGame(grid, {4, 0, 22});
  UserDataBlockPuzzleControler::SaveGameColor(grid);
  UserDataBlockPuzzleControler::SetScore(12);
  EXPECT_TRUE(UserDataBlockPuzzleControler::GetStatusSaveGame());
  // Reads the settings directly instead of through the getters, which pins the key names and the
  // layout: a renamed key would leave existing saves unread. Pieces are numbered from 0, so the
  // third one, 22, is under the key ending in 2.
  EXPECT_EQ(engine::Settings().GetString("savegameGridBlock")[23], '1');
  EXPECT_EQ(engine::Settings().GetString("savegameMiniBlock2"), "22");
  EXPECT_EQ(engine::Settings().GetInt("myScore"), 12);
}

}  // namespace
}  // namespace MiniGame::BlockPuzzle
