#include <gmock/gmock.h>

#include "minigames/sudoku/GameManager.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/SudokuBoard.h"

// A game stands still behind a full-screen advert, as it does on a phone, and goes on once it is closed.
namespace {

using namespace test_support;
using MiniGames::Sudoku::GameManager;

TEST(CoveredGame, TheSudokuClockStopsDuringAHintVideoAndTheHintComesWithTheClose) {
  engine::HeadlessHost host;
  SudokuBoard play(host);
  play.Play(GridWithHoles({0, 1, 40}));
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  GameManager::SetHints(0);
  host.Advance(2);
  const float clockBefore = GameManager::GameTime();
  EXPECT_GT(clockBefore, 1.5f);

  play.board().WatchAds();
  ASSERT_TRUE(engine::ads::AdLayer::Get().fullScreen());
  EXPECT_TRUE(host.engine().isCovered());
  host.Advance(10);
  EXPECT_EQ(GameManager::GameTime(), clockBefore);
  EXPECT_EQ(GameManager::Hints(), 0);

  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  EXPECT_EQ(GameManager::Hints(), 1);
  host.Advance(1.5);  // the clock counts whole seconds, so a second or two from where it stood
  EXPECT_THAT(GameManager::GameTime(), testing::AllOf(testing::Ge(clockBefore + 1), testing::Le(clockBefore + 2)));
}

}  // namespace
