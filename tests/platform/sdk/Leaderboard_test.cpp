#include <gmock/gmock.h>

#include "platform/sdk/leaderboard/Leaderboard.h"
#include "platform/testing/LogCapture.h"

namespace engine {
namespace {

TEST(Leaderboard, ItsScreenIsAskedForInTheLog) {
  LogCapture log;
  Leaderboard::ShowLeaderboardUI();
  EXPECT_THAT(log.Lines(LogLevel::Info), testing::ElementsAre("Leaderboard: shown"));
}

}  // namespace
}  // namespace engine
