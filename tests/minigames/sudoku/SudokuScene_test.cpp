// The scene as the player meets it: the start menu, a mode, the board, the panels.
#include <gmock/gmock.h>

#include "minigames/sudoku/GameManager.h"
#include "tests/support/SudokuGame.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;

// The save text given to the game puts 1234 silver in the purse, which the start menu must show as
// x1234.
struct SudokuScene : Test {
  engine::HeadlessHost host;
  test_support::SudokuGame game{host, R"({"TutorialStep":3,"Silver":1234})"};
};

TEST_F(SudokuScene, OpensOnTheStartMenuAndPlaysAnEasyPuzzle) {
  game.Open();
  EXPECT_TRUE(game.Find("Canvas/StartMenu").activeSelf());
  EXPECT_EQ(game.menu().TotalFish->Value(), "x1234");
  game.Tap("Canvas/StartMenu/Play");
  game.Tap("Canvas/SelectMode/Easy", 1.5);
  EXPECT_FALSE(game.Find("Canvas/StartMenu").activeSelf());
  EXPECT_TRUE(game.Find("Canvas/Tutorial").activeSelf()) << "the first game ever";
  // The tutorial holds the game screen back until its card is closed.
  EXPECT_FALSE(game.menu().IsGameplayShown());
  game.Tap("Canvas/Tutorial/Card/CloseTutorial");
  EXPECT_TRUE(game.menu().IsGameplayShown());
  game.TapCell(40);
  // Pencils three notes into the first empty cell. The loop after it starts from the end of the
  // board and types a clashing digit into the last empty one.
  for (int cell = 0; cell < 81; ++cell) {
    if (game.cell(cell).canEdit && game.cell(cell).num == 0) {
      game.TapCell(cell);
      game.board().PencilClick();
      game.TapKey(1), game.TapKey(5), game.TapKey(9);
      game.board().PencilClick();
      break;
    }
  }
  for (int cell = 80; cell >= 0; --cell) {
    if (game.cell(cell).canEdit && game.cell(cell).num == 0) {
      game.TapCell(cell);
      // A digit that one of its peers holds already.
      for (const auto& peer : game.cell(cell).rowList) {
        if (peer->num) {
          game.TapKey(peer->num);
          break;
        }
      }
      break;
    }
  }
  // The puzzle is a shipped level, so no particular digits are expected; the play above only has
  // to run without a logged error.
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

}  // namespace
}  // namespace MiniGames::Sudoku
