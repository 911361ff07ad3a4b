// The board's rules and the player's input on the real scene, driven by taps.
#include <gmock/gmock.h>

#include "framework/startup/C.h"
#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/NumberDragHandler.h"
#include "minigames/sudoku/ThemeManager.h"
#include "tests/support/SudokuBoard.h"
#include "tests/support/TestAudio.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;
using test_support::Answer;
using test_support::GridWithHoles;
using Mode = GameManager::GameModeType;

// Row 0 and the top-left box are open at cells 0, 1, 2, 9 and 10; cell 0 and cell 1 take only 1 and 2.
const DataGame Holes = GridWithHoles({0, 1, 2, 9, 10, 80});

struct SudokuRules : Test {
  engine::HeadlessHost host;
  test_support::SudokuBoard play{host};
  SudokuManager& board = play.board();
};

// Turns the peers into cell numbers by their objects' names, which are two-digit indices, so "09"
// gives 9. It also checks that a cell is not listed among its own peers.
std::vector<int> Indices(const Block& cell, const std::vector<engine::Handle<Block>>& peers) {
  std::vector<int> indices;
  for (const auto& peer : peers) indices.push_back(std::stoi(peer->gameObject().name()));
  EXPECT_THAT(indices, Not(Contains(std::stoi(cell.gameObject().name()))));
  return indices;
}

TEST_F(SudokuRules, EachCellKnowsItsRowColumnAndBox) {
  ASSERT_EQ(board.blocks.size(), 81u);
  EXPECT_EQ(play.cell(0).gameObject().name(), "00");
  EXPECT_EQ(play.cell(80).gameObject().name(), "80");
  const struct {
    int cell;
    std::vector<int> row, column, box;
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 18, 27, 36, 45, 54, 63, 72}, {1, 2, 9, 10, 11, 18, 19, 20}},
      {40, {36, 37, 38, 39, 41, 42, 43, 44}, {4, 13, 22, 31, 49, 58, 67, 76}, {30, 31, 32, 39, 41, 48, 49, 50}},
      {80, {72, 73, 74, 75, 76, 77, 78, 79}, {8, 17, 26, 35, 44, 53, 62, 71}, {60, 61, 62, 69, 70, 71, 78, 79}},
  };
  for (const auto& expected : cases) {
    const Block& cell = play.cell(expected.cell);
    EXPECT_EQ(Indices(cell, cell.rowList), expected.row);
    EXPECT_EQ(Indices(cell, cell.colList), expected.column);
    EXPECT_EQ(Indices(cell, cell.boxList), expected.box);
    // Boxes are numbered row by row. Cell 40 gives 40 / 27 * 3 = 3 and 40 % 9 / 3 = 1, so box 4 in
    // the middle; cell 80 gives 6 + 2 = 8.
    EXPECT_EQ(&*cell.gameObject().parent(), &*board.boxPrents[expected.cell / 27 * 3 + expected.cell % 9 / 3]);
  }
}

TEST_F(SudokuRules, AClashIsCountedOncePerEntryAndARightDigitClearsIt) {
  play.Play(Holes);
  // Play counts only grow, so the steps below are measured against these starting values.
  const int wrongSounds = TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapWrong);
  const int rightSounds = TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapNumber);
  const struct {
    int digit, mistakes;
    bool flagged;
    int silver, wrongSounds, rightSounds;
  } steps[] = {
      {5, 1, true, 0, 1, 0},    // clashes with the 5 of row 0
      {7, 1, true, 0, 2, 0},    // clashes again, in the same cell: not counted
      {1, 1, false, 0, 2, 1},   // right, but the cell was not empty: no pay
      {5, 2, true, 0, 3, 1},    // a new clash after a right digit counts
  };
  // The steps build on each other in one cell. Going from 5 to 7 keeps the flag and the count of
  // 1; the right 1 clears the flag, and so the next 5 raises the count to 2.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.digit);
    play.Enter(0, step.digit);
    EXPECT_EQ(play.cell(0).num, step.digit) << "the clashing digit stays";
    EXPECT_EQ(GameManager::Mistakes(), step.mistakes);
    EXPECT_EQ(play.cell(0).IsWrong, step.flagged);
    EXPECT_EQ(board._silver, step.silver);
    EXPECT_EQ(TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapWrong) - wrongSounds, step.wrongSounds);
    EXPECT_EQ(TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapNumber) - rightSounds, step.rightSounds);
  }
  EXPECT_EQ(play.game.Find("Canvas/Gameplay/Mistakes").GetComponent<engine::Text>()->text, "Mistake 2/3");
}

TEST_F(SudokuRules, DigitsNotesEraserUndoAndHintsAsOneTable) {
  play.Play(Holes);
  // Needed for the third row, where the 1 in cell 0 removes the same note from cell 1 in its row
  // and from cell 9 in its column.
  GameManager::SetAutoRemoveNotes(true);
  struct Row {
    const char* action;
    std::function<void()> act;
    int cell0, cell1;
    const char *notes1, *notes9;
    int silver, mistakes, hints, undo;
  };
  auto& p = play;
  // The rows form one game: each starts from the state the row before it left, so they cannot be
  // reordered. The last column is the number of undo steps. A change adds one and an undo takes
  // one, while switching the pencil adds none.
  const Row rows[] = {
      {"note 1 in cell 9", [&] { p.Tool("Pencil"), p.Enter(9, 1); }, 0, 0, "000000000", "100000000", 0, 0, 3, 1},
      {"note 1 in cell 1", [&] { p.Enter(1, 1); }, 0, 0, "100000000", "100000000", 0, 0, 3, 2},
      {"1 into cell 0 clears those notes", [&] { p.Tool("Pencil"), p.Enter(0, 1); }, 1, 0, "000000000",
       "000000000", 12, 0, 3, 3},
      {"a clashing 5 into cell 1", [&] { p.Enter(1, 5); }, 1, 5, "000000000", "000000000", 12, 1, 3, 4},
      {"overwritten with its 2: no pay", [&] { p.game.TapKey(2); }, 1, 2, "000000000", "000000000", 12, 1, 3, 5},
      {"a note on a right digit empties the cell", [&] { p.Tool("Pencil"), p.game.TapKey(3); }, 1, 0,
       "001000000", "000000000", 0, 1, 3, 6},
      {"undo brings the digit and the silver back", [&] { p.Tool("Undo"); }, 1, 2, "000000000", "000000000", 12, 1,
       3, 5},
      {"the eraser takes the digit's silver", [&] { p.Tool("Pencil"), p.Tool("Eraser"); }, 1, 0, "000000000",
       "000000000", 0, 1, 3, 6},
      {"a hint writes the answer and earns nothing", [&] { p.Tool("Hint"); }, 1, 2, "000000000", "000000000", 0, 1,
       2, 7},
      {"erasing a hinted digit gives nothing back", [&] { p.Tool("Eraser"); }, 1, 0, "000000000", "000000000", 0, 1,
       2, 8},
      {"written again by hand it earns", [&] { p.game.TapKey(2); }, 1, 2, "000000000", "000000000", 12, 1, 2, 9},
      {"a hint on a cell that holds its answer is free", [&] { p.game.TapCell(0), p.Tool("Hint"); }, 1, 2,
       "000000000", "000000000", 12, 1, 2, 9},
      {"undo gives back neither a hint nor a mistake", [&] { p.Tool("Undo"), p.Tool("Undo"), p.Tool("Undo"); }, 1,
       0, "000000000", "000000000", 0, 1, 2, 6},
  };
  // In the last row, the three undos take back the digit written by hand, the erasing and the
  // hint. That empties cell 1, brings the silver from 12 to 0 and the steps from 9 to 6, while the
  // hints stay at 2 and the mistake stays counted.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    row.act();
    EXPECT_EQ(play.cell(0).num, row.cell0);
    EXPECT_EQ(play.cell(1).num, row.cell1);
    EXPECT_EQ(play.cell(1).hintNum, row.notes1);
    EXPECT_EQ(play.cell(9).hintNum, row.notes9);
    EXPECT_EQ(board._silver, row.silver);
    EXPECT_EQ(GameManager::Mistakes(), row.mistakes);
    EXPECT_EQ(GameManager::Hints(), row.hints);
    EXPECT_EQ(static_cast<int>(board.stateList.size()), row.undo);
    EXPECT_EQ(board.hintCount->Value(), "HINT (" + std::to_string(row.hints) + ")");
  }
}

TEST_F(SudokuRules, ThePadIsNineKeysFromItsBottomLeftAndASlideEntersEachNewKey) {
  auto& pad = *play.game.Find("Canvas/Gameplay/NumberPad").GetComponent<NumberDragHandler>();
  const engine::Rect area = pad.rt->rect();
  // A key's left and bottom edges belong to it, its right and top edges do not: x = key is already
  // digit 2, and x = 9 * key is outside. KeyAt gives 0 for a point off the pad.
  const float key = area.width / 9;
  for (const auto& [x, y, digit] : std::initializer_list<std::tuple<float, float, int>>{
           {0, 0, 1}, {key - 0.01f, area.height - 0.01f, 1}, {key, 1, 2}, {8 * key + 1, 1, 9}, {9 * key, 1, 0},
           {-1, 1, 0}, {1, -1, 0}, {1, area.height, 0}}) {
    EXPECT_EQ(pad.KeyAt({x, y}), digit) << x << ", " << y;
  }

  play.Play(Holes);
  play.game.TapCell(2);  // its answer is 3
  const int rightSounds = TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapNumber);
  using Action = engine::PointerInput::Action;
  host.Pointer(Action::Down, play.game.KeyPosition(3));
  // The digit is read before the finger is lifted, so pressing a key enters it at once.
  std::vector<int> entered{play.cell(2).num};
  for (int digit : {4, 5, 4}) {
    // Two moves on each key, the first a little off its centre. The second stays on the same key
    // and must not enter the digit again, so there are 4 undo steps (one press and three new
    // keys), not 7. Returning to 4 after 5 does count as a new key.
    host.Pointer(Action::Move, play.game.KeyPosition(digit) + engine::Vec2{-3, 2});
    host.Pointer(Action::Move, play.game.KeyPosition(digit));
    entered.push_back(play.cell(2).num);
  }
  host.Pointer(Action::Up, play.game.KeyPosition(4));
  EXPECT_THAT(entered, ElementsAre(3, 4, 5, 4));
  EXPECT_EQ(board.stateList.size(), 4u);
  EXPECT_EQ(board._silver, 12) << "only the first digit went into an empty cell";
  EXPECT_EQ(TimesPlayed(C::AudioIds::Sound::MiniGames::Sudoku::TapNumber) - rightSounds, 1);
  // -1 means that no key is held, so the next press starts fresh even on the same digit.
  EXPECT_EQ(pad.currentNumber, -1);

  play.Tool("Pencil");
  play.game.TapCell(80);
  host.Pointer(Action::Down, play.game.KeyPosition(1));
  // With the pencil on, the same slide writes notes. Each key passed sets its own place in the
  // string, so 1, 2 and 3 give "111000000".
  for (int digit : {2, 3}) host.Pointer(Action::Move, play.game.KeyPosition(digit));
  host.Pointer(Action::Up, play.game.KeyPosition(3));
  EXPECT_EQ(play.cell(80).hintNum, "111000000");
}

TEST_F(SudokuRules, ExpertPaysNothingAndTheHintListOutlivesALoad) {
  play.Play(Holes, Mode::Expert);
  play.Enter(0, 1);
  EXPECT_EQ(board._silver, 0);
  EXPECT_EQ(play.game.Find("Canvas/Gameplay/Mode").GetComponent<engine::Text>()->text, "BEGINNER");

  play.Play(Holes, Mode::Easy);
  play.game.TapCell(1);
  play.Tool("Hint");
  // The grid is loaded anew, but the hint taken in cell 1 before the load is still remembered.
  play.Play(Holes, Mode::Easy);
  play.Enter(1, 2);
  EXPECT_EQ(board._silver, 12);
  play.Tool("Eraser");
  EXPECT_EQ(board._silver, 12) << "the cell is still on the hint list of this visit, so erasing gives nothing back";
  play.Enter(1, 2);
  play.Tool("Eraser");
  // The silver goes 12 for the digit, 12 after the first erase, 24 when it is written again and 12
  // after the second erase. The first erase used up the cell's place on the hint list.
  EXPECT_EQ(board._silver, 12) << "off the list now: the next erase takes the silver back";
}

TEST_F(SudokuRules, AnyValidGridCompletesAndTheFirstGapFailsTheTest) {
  // Stored answers that swap 1 and 2 everywhere: the player's grid still completes.
  DataGame swapped = GridWithHoles({0, 1});
  // Only the stored answers are swapped, not the given digits. The 1 and 2 entered below therefore
  // differ from the answers of cells 0 and 1 but still obey the rules, which is what completion is
  // judged by.
  for (DataBlock& block : swapped.blocks) block.andNum = block.andNum == 1 ? 2 : block.andNum == 2 ? 1 : block.andNum;
  play.Play(swapped);
  EXPECT_FALSE(board.IsGameCompleted());
  play.Enter(0, 1);
  // One hole is left, so neither the check nor the ending may report a finished puzzle.
  EXPECT_FALSE(board.IsGameCompleted());
  EXPECT_FALSE(board.IsEnded());
  play.Enter(1, 2);
  EXPECT_TRUE(board.IsGameCompleted());
  EXPECT_TRUE(board.IsEnded());
}

TEST_F(SudokuRules, PaintingFollowsSelectionClashesAndThePause) {
  play.Play(Holes);
  const Theme& theme = ThemeManager::intance()->CurrentTheme();
  play.Enter(1, 3);  // clashes with the given 3 of cell 28, in its column
  play.game.TapCell(40);
  for (int cell = 0; cell < 81; ++cell) {
    // The peers of cell 40 are row 4, column 4 and the middle box, which is the second band of 27
    // cells and the second group of three columns.
    const bool peer = cell / 9 == 4 || cell % 9 == 4 || (cell / 27 == 1 && cell % 9 / 3 == 1);
    const bool same = play.cell(cell).num == play.cell(40).num;
    // The order of the cases is the order of precedence: selection first, then a clash, then the
    // highlight for peers and equal digits, and the normal colour last.
    const engine::Color expected = cell == 40               ? theme.boxSelectedColor
                                   : cell == 1 || cell == 28 ? theme.boxWithWorngNum
                                   : same || peer           ? theme.boxHighlight
                                                            : theme.boxNormalColor;
    EXPECT_EQ(play.cell(cell).bg->color, expected) << cell;
  }
  // Both clashing cells get the wrong background, but only the digit the player entered changes
  // its text colour.
  EXPECT_EQ(play.cell(1).lbl->color, theme.wroungNumColor);
  EXPECT_EQ(play.cell(28).lbl->color, theme.defultNumColor) << "a given digit keeps its colour";

  play.game.menu().PauseGame();
  // A pause covers all cells in one plain colour, so neither the digits nor the selection and
  // clash colours show until the game is resumed.
  for (int cell = 0; cell < 81; ++cell) {
    EXPECT_TRUE(play.cell(cell).upperBg->enabled());
    EXPECT_EQ(play.cell(cell).upperBg->color, theme.boxNormalColor);
  }
  play.game.menu().ResumeGame();
  EXPECT_FALSE(play.cell(0).upperBg->enabled());
}

}  // namespace
}  // namespace MiniGames::Sudoku
