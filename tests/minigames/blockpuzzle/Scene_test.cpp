/*
 * Drives Block Puzzle by taps, drags and advanced time, and checks both what is on screen and what
 * ends up in the profile and the settings. The scene tests start a run from the start board, often
 * set the score or load a prepared board, and then lose, give up, pause or replay. Losing on
 * purpose depends on a seeded draw made by the drop itself. The snap arithmetic is checked without
 * a scene, through static functions of GamePlayController.
 */
#include <gmock/gmock.h>

#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "tests/support/BlockPuzzleScene.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/HubScreens.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGame::BlockPuzzle {
namespace {

using namespace engine;
using Data = UserDataBlockPuzzleControler;

struct BlockScene : test_support::BlockPuzzleScene {
  // Asks Root() again on each call, so a test that has gone through a replay should call this
  // afresh instead of reusing an earlier reference.
  GamePlayController& Game() const { return Root(); }
};

TEST_F(BlockScene, ALostRunOffersTheLifeThenPaysTheScoreOnTheResultBoard) {
  GamePlayController& game = Game();
  EXPECT_TRUE(Shown("UIMenu"));
  test_support::Shot("blockpuzzle-menu");
  host.TapOn("PLAY");
  EXPECT_FALSE(Shown("UIMenu"));

  game.LoadBoard(NearlyLost(), Colours());
  // Slot 1 gets the single square and the other two shape 22, so once the square is down the run
  // is lost unless its refill fits.
  for (int k = 0; k < 3; ++k) game.miniBlock[k]->LoadBlock(k == 1 ? 0 : 22);
  // Seeded after the tray is loaded, so that no tray loading comes between the seed and the drop.
  // An extra draw there could refill slot 1 with a piece that fits, and the run would go on.
  Utils::XRandom::Seed(3);
  game.Score = 40;
  const int before = services.profile.Silver();
  DropAt(1, 0, 0);
  ASSERT_EQ(game.board.arrValueCell[0][0], 1);
  ASSERT_NE(game.miniBlock[1]->indexBlock, 0) << "the seed draws a piece that cannot fit";
  const int score = game.Score;
  // The square adds 1 to the 40; a lower bound leaves room for points from completed lines.
  EXPECT_GE(score, 41);
  // The decision comes 1.5 s after the drop, so the panel must still be closed at 1.4 s and open
  // at 1.6 s.
  host.Advance(1.4);
  EXPECT_FALSE(PanelOpen());
  host.Advance(0.2);
  ASSERT_TRUE(PanelOpen());
  host.TapOn("SkipBtn");
  host.Step();
  EXPECT_TRUE(Shown("UIGameOver"));
  host.Advance(3);
  test_support::Shot("blockpuzzle-result");
  // Worked out from the score read after the drop, so the expected silver holds for whatever that
  // drop scored.
  const int silver = MiniGames::Frame::Info(MiniGames::Frame::GameId::BlockPuzzle).Payout(score);
  EXPECT_EQ(services.profile.Silver(), before + silver);
  EXPECT_EQ(game.UIGameOver->SilverGameOver->Value(), "x" + std::to_string(silver)) << "counted up";
  EXPECT_EQ(services.profile.ExtraLife(), 1);
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(5);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->CompleteValue, score);

  ASSERT_TRUE(host.TapOn("Menu")) << "the board's way back says where it leads";
  test_support::SettleScreens(host);
  EXPECT_TRUE(Shown("UIMenu"));
  host.TapOn("BackBtn");
  test_support::SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::MiniGameCollection);
}

TEST(BlockPuzzleDrag, SnapTruncatesTowardZeroAndPlacesTheGhostOnTheBox) {
  struct Case {
    Vec2 p;
    BlockSize size;
    std::array<int, 2> anchor;
  };
  // The 1 x 1 cases follow a grid of 94-unit squares with its left edge at -470 and its bottom at
  // -423 - 300 = -723. The point (0, 0) gives 470 / 94 = 5 and 723 / 94 = 7.69, cut to [5, 7].
  // Rounding down instead would turn -0.32 into column -1, and a piece held slightly past the edge
  // would no longer snap.
  const Case cases[] = {
      {{-423, -676}, {1, 1}, {0, 0}},   // the square's centre on [0, 0]
      {{-500, -676}, {1, 1}, {0, 0}},   // a quotient of -0.32 still gives column 0
      {{-600, -676}, {1, 1}, {-1, 0}},  // a whole square further left is off the board
      {{-376, -629}, {3, 3}, {0, 0}},   // the 3 x 3 square's centre on its box at the corner
      {{0, 0}, {1, 1}, {5, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GamePlayController::Anchor(c.p, c.size, 300), c.anchor) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(GamePlayController::GhostPosition(0, 0, {1, 1}, 300), (Vec2{-423, -676}));
  // The middle of a 3 x 3 piece lies 1.5 squares from its anchor: 7 * 94 + 141 = 799 from the
  // board's corner, which gives (329, 76). Anchor 7 is the last that keeps three squares on a
  // board of ten.
  EXPECT_EQ(GamePlayController::GhostPosition(7, 7, {3, 3}, 300), (Vec2{799 - 470, 799 - 423 - 300}));
}

TEST_F(BlockScene, GivingUpWithinTheDecisionDelayPaysOnceAndNoPanelFollows) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  game.LoadBoard(NearlyLost(), Colours());
  for (int k = 0; k < 3; ++k) game.miniBlock[k]->LoadBlock(k == 1 ? 0 : 22);
  Utils::XRandom::Seed(3);
  game.Score = 100;
  const int before = services.profile.Silver();
  DropAt(1, 0, 0);
  ASSERT_TRUE(game.isGameOver);
  // Half a second is inside the 1.5 s delay, so the decision is still pending when the run is
  // given up.
  host.Advance(0.5);
  ASSERT_NO_FATAL_FAILURE(GiveUp());
  // Runs past the moment the decision was due; without this wait a panel that still came would go
  // unnoticed.
  host.Advance(3);
  EXPECT_FALSE(PanelOpen()) << "the lost run's decision was cancelled";
  // The drop makes the score 101, and halving cuts the remainder: 50. A second payment would show
  // up as 100.
  EXPECT_EQ(services.profile.Silver(), before + 50);
}

TEST_F(BlockScene, ADragShowsTheGhostAndTheLinesItWouldComplete) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  Grid occupancy{};
  for (int x = 0; x < 10; ++x) occupancy[x][4] = x == 3 ? 0 : 1;
  // Row 4 and column 3 are full except for the square they share, [3][4], so a single square
  // placed there completes both.
  for (int y = 0; y < 10; ++y) occupancy[3][y] = y == 4 ? 0 : 1;
  game.LoadBoard(occupancy, Colours());
  game.miniBlock[0]->LoadBlock(0);
  game.miniBlock[0]->setScaleOnDrag(0.5f);
  host.Step(10);
  Blocks& piece = *game.miniBlock[0];
  const Vec2 ghost = GamePlayController::GhostPosition(3, 4, piece.sizeBlock, 300);
  host.Pointer(PointerInput::Action::Down, ScreenOf({-340, -650}));
  host.Pointer(PointerInput::Action::Move, ScreenOf(ghost));
  host.Pointer(PointerInput::Action::Move, ScreenOf(ghost));
  EXPECT_TRUE(Shown("miniBlockReview"));
  // The two lines cover 19 different squares; a count of 20 means the shared one is listed once
  // for each line.
  EXPECT_EQ(game.listColorCellDemo.size(), 20u) << "row 4 and column 3";
  host.Step(10);
  test_support::Shot("blockpuzzle-drag");
  host.Pointer(PointerInput::Action::Up, ScreenOf(ghost));
  EXPECT_EQ(game.Score, 1 + 20);
  EXPECT_EQ(game.board.arrValueCell[3][4], 0) << "cleared";
}

TEST_F(BlockScene, TheRunIsSavedWhenThePauseBoardOpensAndWhenTheApplicationPauses) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  const auto first = FirstFit(0);
  DropAt(0, first[0], first[1]);
  ASSERT_TRUE(host.TapOn("PauseBt"));
  EXPECT_EQ(Settings().GetString(Data::GridKey, ""), Data::ToDigits(game.board.arrValueCell));
  EXPECT_EQ(Settings().GetString(Data::MiniBlockKey(0), ""), std::to_string(game.miniBlock[0]->indexBlock));
  EXPECT_TRUE(Data::GetStatusSaveGame());
  ASSERT_TRUE(host.TapOn("ResumeBt"));

  // A second drop makes the pause board's save out of date, so the checks below pass only if
  // pausing the application writes again.
  const auto second = FirstFit(1);
  DropAt(1, second[0], second[1]);
  host.engine().SetPaused(true);
  host.Step();
  host.engine().SetPaused(false);
  host.Step();
  EXPECT_EQ(Settings().GetString(Data::GridKey, ""), Data::ToDigits(game.board.arrValueCell));
  EXPECT_EQ(Settings().GetString(Data::ColourGridKey, ""), Data::ToDigits(game.board.arrColorCell));
  EXPECT_EQ(Data::GetScore(), game.Score);
}

// The result board's replay starts the next run at once; every other way of starting over opens the start board.
TEST_F(BlockScene, OnlyTheResultBoardsReplaySkipsTheStartBoard) {
  host.TapOn("PLAY");
  ASSERT_NO_FATAL_FAILURE(GiveUp());
  host.Advance(1);  // the board's pop-in
  ASSERT_TRUE(host.TapOn("ReplayBt"));
  test_support::SettleScreens(host);
  EXPECT_FALSE(Shown("UIMenu"));
  EXPECT_FALSE(Game().isGameOver);
  // The default of -1 tells a key reset to 0 from one never written. A flag that stayed set could
  // make a later start skip the start board too.
  EXPECT_EQ(Settings().GetInt(Data::ReplayKey, -1), 0) << "read once by the start-up";
  EXPECT_FALSE(Data::GetStatusSaveGame());

  ASSERT_TRUE(host.TapOn("PauseBt"));
  ASSERT_TRUE(host.TapOn("PauseReplayBt"));
  test_support::SettleScreens(host);
  EXPECT_TRUE(Shown("UIMenu"));
  host.TapOn("PLAY");
  ASSERT_TRUE(host.TapOn("EndBt"));
  ASSERT_TRUE(host.TapOn("EndReplayBt"));
  test_support::SettleScreens(host);
  EXPECT_TRUE(Shown("UIMenu"));
}

// The volume of the game's music as it plays now.
float MusicVolume() {
  const auto& plays = Audio::Recording().plays;
  // Newest first, because a replay can leave older plays of the same clip in the recording.
  for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
    if (play->clip == "Audio/kivo_blast_background" && !play->stopped) return play->volume;
  }
  // No such music is playing; -1 cannot be mistaken for a real volume in the comparisons with 0.5.
  return -1;
}

// A visit that began with the result board's replay: its start board, reached through the pause board, shows what
// the start board of any visit shows, and the music plays as softly, on a plain screen and on a notched one.
TEST_F(BlockScene, AReplayedVisitLooksAndSoundsLikeAnyOther) {
  Data::SetBestScore(120);
  // Measured before the screen metrics change, as the reference for both sizes: the plain screen
  // must match it and the notched one must sit 76 lower.
  const float usualBoardHeight = StartBoard().boardSliverFish->localPosition().y;
  struct Case {
    int width, height;
    float lower;  // the silver board's move on this screen
  };
  for (const Case c : {Case{540, 960, 0}, Case{1125, 2436, 76}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetMetrics(c.width, c.height, 240);
    host.Step();
    // Any visit: the pause board's replay opens the start board.
    ASSERT_TRUE(host.TapOn("PLAY"));
    ASSERT_TRUE(host.TapOn("PauseBt"));
    ASSERT_TRUE(host.TapOn("PauseReplayBt"));
    test_support::SettleScreens(host);
    ASSERT_TRUE(Shown("UIMenu"));
    // Called before and after the replayed run, so both start boards face the same checks. The
    // silver is read from the profile at each call, since the run in between adds to it.
    const auto expectTheUsualStartBoard = [&] {
      EXPECT_EQ(StartBoard().lbSliveFish->text, std::to_string(services.profile.Silver()));
      EXPECT_EQ(StartBoard().lbBestScore->text, "BEST SCORE: 120");
      EXPECT_FLOAT_EQ(StartBoard().boardSliverFish->localPosition().y, usualBoardHeight - c.lower);
      EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    };
    expectTheUsualStartBoard();

    // A run given up for 50 silver, then the result board's replay: the next run starts at once.
    const int before = services.profile.Silver();
    host.TapOn("PLAY");
    // 100 points pay 100 / 2 = 50 silver and stay below the best of 120, so the best score label
    // must not change.
    Game().Score = 100;
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    host.Advance(1);
    ASSERT_TRUE(host.TapOn("ReplayBt"));
    test_support::SettleScreens(host);
    ASSERT_FALSE(Shown("UIMenu"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << "during the replayed run";

    ASSERT_TRUE(host.TapOn("PauseBt"));
    ASSERT_TRUE(host.TapOn("PauseHomeBt"));
    host.Step();
    ASSERT_TRUE(Shown("UIMenu"));
    EXPECT_EQ(services.profile.Silver(), before + 50);
    // The pass ends on the start board, which the next screen size needs for its first tap on
    // PLAY.
    expectTheUsualStartBoard();
    if (c.lower == 0) test_support::Shot("blockpuzzle-menu-after-replay");
  }
}

}  // namespace
}  // namespace MiniGame::BlockPuzzle
