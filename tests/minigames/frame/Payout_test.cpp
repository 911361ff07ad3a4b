/*
 * Ends one block puzzle run after a continue, then pays a second result, and checks silver, lives,
 * challenge progress and the events. The run clock is started before time passes, because the
 * reported durations are taken from it. The life goes through Decide, TryUseLife and
 * ReportContinue before the first payout.
 */
#include "minigames/frame/Payout.h"

#include <gmock/gmock.h>

#include "hub/challenges/ChallengeManager.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/SecondChance.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::Frame {
namespace {

using testing::ElementsAre;

struct PayoutTest : testing::Test {
  engine::HeadlessHost host;
  // The lambda puts the fixed challenge table in place before the services are built; the host,
  // declared above, already exists by then.
  test_support::MiniGameServices services = [this] {
    test_support::UseFixedChallengeTable();
    return test_support::MiniGameServices{host, R"({"TutorialStep":3,"Silver":100,"ExtraLife":1})"};
  }();
};

TEST_F(PayoutTest, AnEndedRunPaysReportsAndStoresTheChallenge) {
  test_support::MakeChallengeCurrent(services.profile, 2);  // block puzzle, score 300
  const MiniGameInfo& game = Info(GameId::BlockPuzzle);
  SceneSteps::StartRunClock(game);
  host.Advance(65);

  Chances chances;
  ASSERT_EQ(SecondChance::Decide(chances), SecondChanceOffer::Life);
  ASSERT_TRUE(SecondChance::TryUseLife(chances));
  // The same chances give one life at most, and the profile's single life is gone too.
  EXPECT_FALSE(SecondChance::TryUseLife(chances));
  SecondChance::ReportContinue(game);
  Payout::PayAndReport(game, 240, game.Payout(240));
  // A payout of 0 still reports both events. The scores add up to 240 + 1 = 241, short of the 300
  // the challenge asks for, and the silver is 100 + 120 + 0 = 220.
  Payout::PayAndReport(game, 1, 0);

  EXPECT_EQ(services.profile.Silver(), 220);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  const auto entry = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(5);
  EXPECT_EQ(entry->CompleteValue, 241);
  // The order is part of the check: the continue first, then the earning before the game over for
  // each payout. Both show 65 seconds, as no time passes between them.
  EXPECT_THAT(test_support::AnalyticsEvents("event_logging"),
              ElementsAre("OMC_MINI_GAME(GAME_NAME:text=block_pz, DURATION:int64=65, "
                          "DURATION_RANGE_MINUTES:double=1.5)",
                          "RESOURCE_EARN(TRIGGER_SOURCE:text=mini_games, SCREEN_ID:text=block_pz, "
                          "AMOUNT_GOLD:int64=0, AMOUNT_SILVER:int64=120)",
                          "GAMEOVER_MINI_GAME(GAME_NAME:text=block_pz, DURATION:int64=65, "
                          "DURATION_RANGE_MINUTES:double=1.5, SCORE:int64=240, FISHES:int64=120)",
                          "RESOURCE_EARN(TRIGGER_SOURCE:text=mini_games, SCREEN_ID:text=block_pz, "
                          "AMOUNT_GOLD:int64=0, AMOUNT_SILVER:int64=0)",
                          "GAMEOVER_MINI_GAME(GAME_NAME:text=block_pz, DURATION:int64=65, "
                          "DURATION_RANGE_MINUTES:double=1.5, SCORE:int64=1, FISHES:int64=0)"));
}

}  // namespace
}  // namespace MiniGames::Frame
