/*
 * Checks that a Sudoku grid keeps its content through its JSON text, that members are matched by
 * name, and that malformed text throws while a readable but unusable grid is reported by
 * IsFullGrid.
 */
#include "minigames/sudoku/DataGame.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace MiniGames::Sudoku {
namespace {

TEST(SudokuDataGame, WritesTheStoredFormAndReadsMembersByName) {
  EXPECT_EQ(DataGame{}.ToJson(), R"({"blocks":[]})");
  const DataGame two{{{0, true, 7, "000000000"}, {4, false, 4, "010000001"}}};
  const std::string text =
      R"({"blocks":[{"num":0,"canEdit":true,"andNum":7,"hintNum":"000000000"},)"
      R"({"num":4,"canEdit":false,"andNum":4,"hintNum":"010000001"}]})";
  EXPECT_EQ(two.ToJson(), text);
  EXPECT_EQ(DataGame::FromJson(text).blocks, two.blocks);
  // Another order and missing members: the defaults of a new cell.
  EXPECT_EQ(DataGame::FromJson(R"({"blocks":[{"andNum":5,"num":2}]})").blocks,
            (std::vector<DataBlock>{{2, true, 5, "000000000"}}));
}

TEST(SudokuDataGame, DamagedTextFailsOrIsNotAFullGrid) {
  // Wrong at one level after another: no text, a cut-off object, an array as root, an object for
  // the list, a number for a cell, a string for a number.
  for (const char* text : {"", "{", "[]", R"({"blocks":{}})", R"({"blocks":[1]})", R"({"blocks":[{"num":"x"}]})"}) {
    EXPECT_THROW(DataGame::FromJson(text), engine::FormatError) << text;
  }
  DataGame game{std::vector<DataBlock>(81)};
  EXPECT_TRUE(game.IsFullGrid());
  // Each bad cell replaces the one before it at index 40, so a single cell is enough to refuse the
  // grid.
  for (const DataBlock& bad : {DataBlock{10, true, 1, "000000000"}, DataBlock{0, true, 0, "000000000"},
                               DataBlock{0, true, 1, "00000000"}, DataBlock{0, true, 1, "00000000x"}}) {
    game.blocks[40] = bad;
    EXPECT_FALSE(game.IsFullGrid());
  }
  game.blocks.pop_back();
  EXPECT_FALSE(game.IsFullGrid());
}

}  // namespace
}  // namespace MiniGames::Sudoku
