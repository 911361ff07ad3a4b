// The colour themes and the hint stock's video.
#include <gmock/gmock.h>

#include "minigames/sudoku/ThemeManager.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/SudokuBoard.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;
using test_support::GridWithHoles;

TEST(SudokuThemes, TheStoredChoiceSwitchesItsToggleOnAndTheToggleDecides) {
  // -1 means that nothing is stored. The themes are numbered 0 to 2, so 3 and 99 fall back to
  // theme 0.
  for (const auto& [stored, expected] : {std::pair{-1, 0}, {0, 0}, {2, 2}, {3, 0}, {99, 0}}) {
    SCOPED_TRACE(stored);
    engine::HeadlessHost host;
    // Stored before the board is built, because the scene takes up the choice when it opens.
    if (stored >= 0) engine::Settings().SetInt("SelectedTheme", stored);
    test_support::SudokuBoard play(host);
    auto& themes = *ThemeManager::intance();
    EXPECT_EQ(themes.SelectedToggle(), expected);
    EXPECT_TRUE(themes.themeToggles[expected]->IsOn());
    EXPECT_EQ(themes.DarkColorElements.front()->color, themes.themes[expected].darkColor);
    EXPECT_EQ(themes.lightColorElements.front()->color, themes.themes[expected].lightColor);

    // Another theme paints the registered elements at once and the cells at their next paint.
    play.Play(GridWithHoles({0}));
    // Picks a theme that is not the current one: 0 leads to 1, and 2 wraps to 0.
    const int other = (expected + 1) % 3;
    play.game.Tap(themes.themeToggles[other]->gameObject());
    EXPECT_EQ(engine::Settings().GetInt("SelectedTheme", -1), other);
    EXPECT_EQ(themes.DarkColorElements.front()->color, themes.themes[other].darkColor);
    EXPECT_FALSE(themes.themeToggles[expected]->IsOn());
    // Tapping the cell selects it and so makes it repaint, which brings in the new theme's colour.
    play.game.TapCell(40);
    EXPECT_EQ(play.cell(40).bg->color, themes.themes[other].boxSelectedColor);
  }
}

TEST(SudokuHints, TheFourthHintOffersAVideoThatAddsOne) {
  engine::HeadlessHost host;
  test_support::SudokuBoard play(host);
  AdsTestKit::PreLoad(host);
  // Five holes for four hints: three use up the starting stock, the one won by the video fills
  // cell 9, and cell 10 stays empty, so the puzzle is never finished.
  play.Play(GridWithHoles({0, 1, 2, 9, 10}));
  auto& board = play.board();
  for (int cell : {0, 1, 2}) {
    play.game.TapCell(cell);
    play.Tool("Hint");
  }
  EXPECT_EQ(GameManager::Hints(), 0);
  EXPECT_EQ(board.hintCount->Value(), "HINT (0)");
  EXPECT_TRUE(board.plusHint->activeSelf()) << "a video is loaded";
  play.game.TapCell(9);
  // With no hint left the tool opens the dialog and leaves the cell alone.
  play.Tool("Hint");
  EXPECT_TRUE(board.confirmDialog->activeSelf());
  EXPECT_EQ(play.cell(9).num, 0);

  play.game.Tap("Canvas/Gameplay/HintDialog/Card/WatchVideo");
  // A video closed early shuts the dialog too, but adds no hint.
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host)) << "closed early";
  host.Advance(0.1);
  EXPECT_FALSE(board.confirmDialog->activeSelf());
  EXPECT_EQ(GameManager::Hints(), 0);

  // The first video is used up, so another has to be loaded before the dialog can offer one.
  AdsTestKit::PreLoad(host);
  play.Tool("Hint");
  play.game.Tap("Canvas/Gameplay/HintDialog/Card/WatchVideo");
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Advance(0.1);
  EXPECT_FALSE(board.confirmDialog->activeSelf());
  EXPECT_EQ(GameManager::Hints(), 1);
  // Cell 9 is still selected from the tap before the first dialog, so the new hint goes there.
  play.Tool("Hint");
  EXPECT_EQ(play.cell(9).num, test_support::Answer(9));
  EXPECT_EQ(board._silver, 0) << "hints earn nothing";
}

}  // namespace
}  // namespace MiniGames::Sudoku
