#include <gtest/gtest.h>

#include <array>

#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "platform/core/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/BlockPuzzleScene.h"
#include "tests/support/Shot.h"

namespace MiniGame::BlockPuzzle {
namespace {

using namespace engine;
using Data = UserDataBlockPuzzleControler;

// A first visit: the tutorial key still 0, and a best score from an earlier install that the tutorial must not show.
struct TutorialScene : test_support::BlockPuzzleScene {
  TutorialScene() : BlockPuzzleScene(0) { Data::SetBestScore(10); }

  GamePlayController& Game() const { return Root(); }
  bool Empty() const { return Game().board.arrValueCell == Grid{}; }
  // The combo banner's picture, as the last clearing set it.
  int ComboPicture() const {
    const GamePlayController& game = Game();
    for (std::size_t k = 0; k < game.ListtextCombo.size(); ++k)
      if (game.textShowCombo->sprite == game.ListtextCombo[k]) return static_cast<int>(k);
    return -1;
  }
  void Press(Vec2 canvasPoint) { host.Pointer(PointerInput::Action::Down, ScreenOf(canvasPoint)); }
  void Release(Vec2 canvasPoint) { host.Pointer(PointerInput::Action::Up, ScreenOf(canvasPoint)); }
};

TEST_F(TutorialScene, ThreeGuidedDropsAtTheirTargetsThenANormalRun) {
  GamePlayController& game = Game();
  EXPECT_TRUE(Shown("UIMenu"));
  EXPECT_TRUE(game.isTutorial);
  EXPECT_FALSE(Shown("PauseBt"));
  host.TapOn("PLAY");
  ASSERT_EQ(game.board.arrValueCell, Data::LoadTutorialGridBlock(1));
  ASSERT_EQ(game.miniBlock[1]->indexBlock, 17);
  EXPECT_TRUE(Shown("ButtonSkipTutorial"));
  EXPECT_TRUE(Shown("imgHand"));
  host.Advance(0.9);
  test_support::Shot("blockpuzzle-tutorial");

  // Step 1: only slot 1 is taken; its square dropped where it fits but off the target goes back, slot kept.
  for (int other : {0, 2}) {
    Press(SlotHome(other));
    EXPECT_EQ(game.positionTouchBlock, -1) << "slot " << other;
    Release(SlotHome(other));
  }
  DropAt(1, 0, 0);
  EXPECT_EQ(game.board.arrValueCell[0][0], 0);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.positionTouchBlock, 1) << "a refused drop keeps the slot taken";
  DropAt(1, 5, 4);
  EXPECT_EQ(game.Score, 4 + 20);
  EXPECT_EQ(ComboPicture(), 0);
  EXPECT_EQ(Data::GetBestScore(), 10) << "the tutorial never raises the best";

  // Until the next step's board comes, nothing is taken from the tray, even a piece that would fit at the target.
  game.miniBlock[0]->LoadBlock(0);
  DropAt(0, 5, 2);
  EXPECT_EQ(game.Score, 24);
  host.Advance(1.5);
  ASSERT_EQ(game.board.arrValueCell, Data::LoadTutorialGridBlock(2));
  ASSERT_EQ(game.miniBlock[0]->indexBlock, 13);
  EXPECT_EQ(game.TextScore->text, "0");

  // Step 2: the large corner completes columns 5, 6 and 7.
  DropAt(0, 5, 2);
  EXPECT_EQ(game.Score, 5 + 30);
  EXPECT_EQ(ComboPicture(), 1);
  host.Advance(1.5);
  ASSERT_EQ(game.board.arrValueCell, Data::LoadTutorialGridBlock(3));
  ASSERT_EQ(game.miniBlock[2]->indexBlock, 11);

  // Step 3: the small corner fits elsewhere too, but only its target is taken: two rows and two columns.
  const auto elsewhere = FirstFit(2);
  ASSERT_NE(elsewhere, (std::array<int, 2>{5, 4}));
  DropAt(2, elsewhere[0], elsewhere[1]);
  EXPECT_EQ(game.Score, 0);
  // The slot stays taken, so a drag that starts on empty board space moves the same piece.
  DragFrom({0, 300}, 2, 5, 4);
  EXPECT_EQ(game.Score, 3 + 40);
  EXPECT_EQ(ComboPicture(), 2);

  host.Advance(1.5);
  EXPECT_EQ(Settings().GetInt(Data::TutorialKey, 0), 1);
  EXPECT_TRUE(Shown("TextScoreShow1RowCol"));
  EXPECT_EQ(game.TextScoreShow1RowCol->text, "Play Now");
  EXPECT_FALSE(Shown("imgHand"));
  EXPECT_TRUE(game.isGameOver) << "the banner freezes the board";

  host.Advance(2.1);
  EXPECT_FALSE(game.isTutorial);
  EXPECT_FALSE(game.isGameOver);
  EXPECT_EQ(game.TextBestScore->text, "0");
  EXPECT_EQ(game.TextScore->text, "0");
  EXPECT_TRUE(Shown("PauseBt"));
  EXPECT_FALSE(Shown("ButtonSkipTutorial"));

  // A normal run on the same board: any slot, any fitting place, and the best counts from 0.
  const Grid before = game.board.arrValueCell;
  const auto fit = FirstFit(0);
  ASSERT_GE(fit[0], 0);
  DropAt(0, fit[0], fit[1]);
  EXPECT_NE(game.board.arrValueCell, before);
  EXPECT_GT(game.Score, 0);
  EXPECT_EQ(game.TextBestScore->text, game.TextScore->text);
}

TEST_F(TutorialScene, ASkipDuringStepTwoFreezesAFreshBoardForTheBanner) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  DropAt(1, 5, 4);
  host.Advance(1.5);
  ASSERT_EQ(game.board.arrValueCell, Data::LoadTutorialGridBlock(2));

  ASSERT_TRUE(host.TapOn("ButtonSkipTutorial"));
  EXPECT_TRUE(Empty());
  EXPECT_FALSE(game.isTutorial);
  EXPECT_EQ(Settings().GetInt(Data::TutorialKey, 0), 1);
  EXPECT_EQ(game.TextScoreShow1RowCol->text, "Play Now");
  EXPECT_FALSE(Shown("imgHand"));
  EXPECT_FALSE(Shown("imgHighLightTutorial"));

  host.Advance(1.8);
  DropAt(0, 0, 0);
  EXPECT_TRUE(Empty()) << "no input while the banner plays";
  host.Advance(0.4);
  EXPECT_FALSE(game.isGameOver);
  DropAt(0, 0, 0);
  EXPECT_FALSE(Empty());
  EXPECT_EQ(game.TextBestScore->text, game.TextScore->text);
}

// A skip while the next step is still due keeps the fresh board: the step never comes.
TEST_F(TutorialScene, ASkipRightAfterADropKeepsTheFreshBoard) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  DropAt(1, 5, 4);
  ASSERT_TRUE(host.TapOn("ButtonSkipTutorial"));
  std::array<std::array<int, 2>, 3> offered{};
  for (int k = 0; k < 3; ++k) offered[k] = {game.miniBlock[k]->indexBlock, game.miniBlock[k]->colorBlock};
  host.Advance(3);
  EXPECT_TRUE(Empty());
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(offered[k], (std::array<int, 2>{game.miniBlock[k]->indexBlock, game.miniBlock[k]->colorBlock}));
  EXPECT_FALSE(Shown("imgHand"));
  EXPECT_FALSE(game.isGameOver);
}

}  // namespace
}  // namespace MiniGame::BlockPuzzle
