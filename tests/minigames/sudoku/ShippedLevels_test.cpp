// Every level the game ships: the exact stored form, givens that agree with a valid answer grid, and one solution.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "minigames/sudoku/DataGame.h"
#include "platform/assets/AssetStore.h"
#include "platform/testing/HeadlessHost.h"

namespace MiniGames::Sudoku {
namespace {

constexpr std::array<const char*, 4> Modes{"Easy", "Medium", "Hard", "Expert"};
constexpr int LevelsPerMode = 50;

// Counts the ways to fill the empty cells, stopping at `limit`. Bit d of a mask is digit d.
class SolutionCounter {
 public:
  // Expects givens that don't clash. Two equal digits in one row would merge into the same mask
  // bit and go unnoticed.
  explicit SolutionCounter(const std::array<int, 81>& digits) : digits_(digits) {
    for (int cell = 0; cell < 81; ++cell) {
      if (digits_[cell]) Place(cell, digits_[cell]);
    }
  }

  // Backtracks on the empty cell with the fewest free digits, which keeps the search small. The
  // start value 10 exceeds the nine possible options, so an empty cell is always found if there is
  // one. A cell without options yields 0, a full grid 1. `limit` must be at least 1, and the grid
  // is as before on return.
  int Count(int limit) {
    int best = -1, bestOptions = 10;
    for (int cell = 0; cell < 81; ++cell) {
      if (digits_[cell]) continue;
      const int options = __builtin_popcount(Free(cell));
      if (options < bestOptions) best = cell, bestOptions = options;
    }
    if (best < 0) return 1;
    int found = 0;
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
      if (!(Free(best) & (1 << digit))) continue;
      Place(best, digit);
      found += Count(limit - found);
      Remove(best, digit);
    }
    return found;
  }

 private:
  // Boxes are numbered row by row: cell 40 gives 40 / 27 * 3 + 4 / 3 = 3 + 1 = 4, the middle one.
  static int Box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
  // 0x3FE keeps the bits 1 to 9 and drops bit 0, which stands for no digit.
  int Free(int cell) const { return ~(rows_[cell / 9] | columns_[cell % 9] | boxes_[Box(cell)]) & 0x3FE; }
  void Place(int cell, int digit) {
    digits_[cell] = digit;
    rows_[cell / 9] |= 1 << digit, columns_[cell % 9] |= 1 << digit, boxes_[Box(cell)] |= 1 << digit;
  }
  // Clearing the bits is right only because Count places a digit where row, column and box all
  // lacked it.
  void Remove(int cell, int digit) {
    digits_[cell] = 0;
    rows_[cell / 9] &= ~(1 << digit), columns_[cell % 9] &= ~(1 << digit), boxes_[Box(cell)] &= ~(1 << digit);
  }

  std::array<int, 81> digits_;
  std::array<int, 9> rows_{}, columns_{}, boxes_{};
};

bool IsValidAnswerGrid(const DataGame& game) {
  for (int a = 0; a < 81; ++a) {
    for (int b = a + 1; b < 81; ++b) {
      const bool peers = a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
      if (peers && game.blocks[a].andNum == game.blocks[b].andNum) return false;
    }
  }
  return true;
}

TEST(SudokuShippedLevels, FiftyAModeInTheStoredFormWithOneSolutionEach) {
  engine::HeadlessHost host;
  for (const char* mode : Modes) {
    // Runs one step past the last level, to see that no file lies beyond it.
    for (int level = 0; level <= LevelsPerMode; ++level) {
      const std::string file = std::string(mode) + "/Level_" + std::to_string(level) + ".json";
      SCOPED_TRACE(file);
      const auto text = engine::AssetStore::Read(file);
      if (level == LevelsPerMode) {
        EXPECT_FALSE(text) << "more levels than the game's level count reaches";
        continue;
      }
      // Stops the test here, as the next line dereferences the text; the full-grid check likewise
      // guards the indexing up to cell 80.
      ASSERT_TRUE(text);
      const DataGame game = DataGame::FromJson(*text);
      ASSERT_TRUE(game.IsFullGrid());
      EXPECT_EQ(game.ToJson(), *text) << "members in order, no white space";

      std::array<int, 81> givens{};
      int givenCount = 0;
      for (int cell = 0; cell < 81; ++cell) {
        const DataBlock& block = game.blocks[cell];
        EXPECT_EQ(block.hintNum, "000000000");
        if (block.canEdit) {
          EXPECT_EQ(block.num, 0);
        } else {
          EXPECT_EQ(block.num, block.andNum) << "cell " << cell;
          givens[cell] = block.num;
          ++givenCount;
        }
      }
      // No 9 x 9 Sudoku with fewer than 17 givens has a single solution.
      EXPECT_GE(givenCount, 17);
      EXPECT_TRUE(IsValidAnswerGrid(game));
      // A limit of 2 is enough to tell one solution from several.
      EXPECT_EQ(SolutionCounter(givens).Count(2), 1);
    }
  }
}

TEST(SudokuShippedLevels, TheSolutionCounterSeesASecondSolution) {
  // An empty grid has very many solutions; the count stops at the limit.
  EXPECT_EQ(SolutionCounter({}).Count(2), 2);
}

}  // namespace
}  // namespace MiniGames::Sudoku
