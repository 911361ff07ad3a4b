/*
 * Drives the challenge manager with match results and checks the progress it returns, the progress
 * the profile keeps and the analytics event sent on completion. A table of cases feeds results in
 * order to one game's challenge, after a chosen challenge has been made current. The other tests
 * cover a game that has no challenge today and the fixed mapping from game ids to names and
 * scenes. The expected numbers depend on the fixed challenge table that the support code installs.
 */
#include "hub/challenges/ChallengeManager.h"

#include <gmock/gmock.h>

#include "hub/challenges/GameIds.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/PlayerProfile.h"

namespace Gameplay::Controllers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One finished match as the game would report it. The defaults describe a complete, saved match
// with no particular mode, so a case names only the fields it is about.
struct Result {
  int score = 0;
  int gameMode = -1;
  bool isCompleteMatch = true;
  float seconds = 0;
  bool forceSave = true;
};

// The three fields of a challenge entry that progress can change, compared together as a tuple.
struct Expected {
  int percent;
  int value;
  bool completed;
};

struct Case {
  const char* name;
  int current;  // the current challenge's id
  int gameId;
  std::vector<std::pair<Result, Expected>> results;  // in order, each with the entry it returns
  Expected stored;                                   // the profile's entry afterwards
};

TEST(ChallengeManagerTest, ProgressFollowsTheTypeOfTheCurrentChallenge) {
  // With a target of 1000, 350 points give 35 percent, and 700 more make 1050, which is capped at
  // 1000. With a target of 300, 299 points floor to 99 percent and the last point adds a floored
  // 0, so the percent stays at 99 while the value of 300 completes the challenge. Times count in
  // whole minutes: 359 seconds are 5 and 360 are 6.
  const Case cases[] = {
      {"score adds up to its target",
       1,
       2,
       {{{.score = 350}, {35, 350, false}}, {{.score = 700}, {100, 1000, true}}},
       {100, 1000, true}},
      {"the value completes where the floored percents fall short",
       2,
       5,
       {{{.score = 299}, {99, 299, false}}, {{.score = 1}, {99, 300, true}}},
       {99, 300, true}},
      {"a preview leaves the profile alone, so the stored call adds the score once",
       1,
       2,
       {{{.score = 350, .forceSave = false}, {35, 350, false}}, {{.score = 350}, {35, 350, false}}},
       {35, 350, false}},
      {"five whole minutes are within a five-minute target",
       3,
       3,
       {{{.gameMode = 1, .seconds = 359}, {100, 1, true}}},
       {100, 1, true}},
      {"six whole minutes are not", 3, 3, {{{.gameMode = 1, .seconds = 360}, {0, 0, false}}}, {0, 0, false}},
      {"a match in another game mode does not count",
       3,
       3,
       {{{.gameMode = 0, .seconds = 10}, {0, 0, false}}},
       {0, 0, false}},
      {"a match that was not finished does not count",
       5,
       1,
       {{{.gameMode = 2, .isCompleteMatch = false}, {0, 0, false}}},
       {0, 0, false}},
      {"a challenge that is not current is handed back unchanged",
       1,
       5,
       {{{.score = 5000}, {0, 0, false}}},
       {0, 0, false}},
      {"a completed challenge is not changed again",
       5,
       1,
       {{{.gameMode = 2}, {100, 1, true}}, {{.gameMode = 0}, {100, 1, true}}},
       {100, 1, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host, profile and event list for each case keep one case's progress and events from
    // reaching the next.
    engine::HeadlessHost host;
    test_support::UseFixedChallengeTable();
    test_support::StartAnalytics();
    auto& profile = test_support::StartProfile(host, R"({"TutorialStep":3})");
    test_support::MakeChallengeCurrent(profile, c.current);
    for (const auto& [result, expected] : c.results) {
      const auto entry = ChallengeManager::UpdateChallenge(c.gameId, result.score, result.gameMode,
                                                           result.isCompleteMatch, result.seconds, result.forceSave);
      // The entry is dereferenced just below, so a null result has to end the test here.
      ASSERT_NE(entry, nullptr);
      EXPECT_THAT((std::tuple{entry->CompletePercent, entry->CompleteValue, entry->IsCompleted}),
                  (std::tuple{expected.percent, expected.value, expected.completed}));
    }
    // Looked up again instead of reusing the last returned entry, because a preview returns
    // progress that the profile must not hold.
    const auto stored = ChallengeManager::findAvailableProfileChallenge(c.gameId);
    EXPECT_THAT((std::tuple{stored->CompletePercent, stored->CompleteValue, stored->IsCompleted}),
                (std::tuple{c.stored.percent, c.stored.value, c.stored.completed}));
    const int reported = static_cast<int>(std::ranges::count_if(
        test_support::AnalyticsEvents(), [](const auto& e) { return e.starts_with("DAILY_LEVEL_PROGRESS"); }));
    // Completion is reported once, even where a further result follows the completing one, as in
    // the last case.
    EXPECT_EQ(reported, c.stored.completed ? 1 : 0);
    if (c.stored.completed) {
      EXPECT_THAT(test_support::AnalyticsEvents(),
                  Contains("DAILY_LEVEL_PROGRESS(LEVEL:text=" + std::to_string(c.current) +
                           ", GAME_NAME:text=" + ChallengeManager::getGameNameById(c.gameId) + ")"));
    }
  }
}

TEST(ChallengeManagerTest, AGameWithoutAChallengeTodayGetsNothing) {
  engine::HeadlessHost host;
  test_support::UseFixedChallengeTable();
  test_support::StartProfile(host, R"({"TutorialStep":3})");
  EXPECT_EQ(ChallengeManager::UpdateChallenge(4, 100, -1, true, 0, true), nullptr);
  EXPECT_EQ(ChallengeManager::findAvailableProfileChallenge(4), nullptr);
  // The contrast to the lookup above: game 2 does have a challenge, and the lookup returns the
  // profile's own first entry, not an equal copy.
  EXPECT_EQ(ChallengeManager::findAvailableProfileChallenge(2), G::ProfileService()->CurrentDailyChallenges()[0]);
}

TEST(ChallengeManagerTest, GamesAreNamedByTheirFixedIds) {
  std::vector<std::string> names;
  // Runs one past each end of the valid ids 0 to 5; both ends must give an empty name.
  for (int id = -1; id <= 6; ++id) names.push_back(ChallengeManager::getGameNameById(id));
  EXPECT_THAT(names, ElementsAre("", "flappy", "stack_jump", "g2048", "sudoku", "circle_pong", "block_pz", ""));
  EXPECT_STREQ(GameSceneById(5), "BlockPUzzleGame");
  // Unlike the names, an unknown id still yields a scene, the one of game 0.
  EXPECT_STREQ(GameSceneById(6), "FlappyBird");
  EXPECT_STREQ(GameSceneById(-1), "FlappyBird");
}

}  // namespace
}  // namespace Gameplay::Controllers
