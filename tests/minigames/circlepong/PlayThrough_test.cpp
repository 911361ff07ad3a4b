// The circle pong as a player meets it: from the mini-game collection to a loss, a life, a second loss declined,
// the board and back, with the profile, the day's challenge and the analytics looked at afterwards.
#include <gmock/gmock.h>

#include "framework/scenes/SceneManager.h"
#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/circlepong/CirclePong.h"
#include "platform/assets/AssetStore.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "services/ads/IAdsService.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::CirclePong {
namespace {

using namespace testing;

// The day's first challenge is on the circle pong; the real collection leads to the real scene.
bool Prepare() {
  // Game 4 is the circle pong; its target of 10 is what the 20 percent checked at the end is
  // measured against. The other four challenges are on different games.
  engine::AssetStore::Override("Data/DailyChallenge.json", R"({"list": [
  {"id": 1, "name": "Warm-up", "level": 1, "reward_fish": 100, "challenge_details": [
    {"game_id": 4, "name": "Score 10 in Circle Pong", "type": 0, "target": 10, "game_mode": -1, "icon_path": "Images/Games/CirclePong"}]},
  {"id": 2, "name": "Playful Paws", "level": 2, "reward_fish": 150, "challenge_details": [
    {"game_id": 5, "name": "Score 300 in Block Puzzle", "type": 0, "target": 300, "game_mode": -1, "icon_path": "Images/Games/BlockPuzzle"}]},
  {"id": 3, "name": "Curious Cat", "level": 3, "reward_fish": 200, "challenge_details": [
    {"game_id": 3, "name": "Solve a Sudoku in 5 min", "type": 2, "target": 5, "game_mode": 1, "icon_path": "Images/Games/Sudoku"}]},
  {"id": 4, "name": "Sharp Claws", "level": 4, "reward_fish": 300, "challenge_details": [
    {"game_id": 0, "name": "Score 1500 in Flappy Kivo", "type": 0, "target": 1500, "game_mode": -1, "icon_path": "Images/Games/FlappyBird"}]},
  {"id": 5, "name": "Top Cat", "level": 5, "reward_fish": 500, "challenge_details": [
    {"game_id": 1, "name": "Finish a hard Stack Jump", "type": 1, "target": 1, "game_mode": 2, "icon_path": "Images/Games/StackJump"}]}
]})");
  // Both scenes must be known to the loader before the first Scene call, as the test goes from one
  // to the other by tapping.
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::CirclePong, CirclePong::Build);
  // The paddle is not steered in this test, so the expected scores of 1 and 2 hang on the random
  // draws; another seed can change them.
  Utils::XRandom::Seed(5);
  return true;
}

// Members are initialised in the order declared, and the setup leans on it: the host, then the
// data and scenes, then the services. With prepared below services, these would be built before
// the challenge table is replaced.
struct PongPlayThrough : Test {
  // 50 steps make a second.
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};
  engine::HeadlessHost host;
  // A member so that Prepare runs between its two neighbours; the value itself is not read.
  bool prepared = Prepare();
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":1,"Silver":100})"};

  // Looked up at each call, because scenes come and go. The cast is to a reference, so with
  // another screen on top it throws std::bad_cast.
  static GameManager& manager() { return *dynamic_cast<CirclePong&>(*Qx::SceneManager::Top()).gameManager; }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    return host.StepUntil(condition, frames, Step);
  }
};

TEST_F(PongPlayThrough, FromTheCollectionALifeThenADeclinedVideoThenTheBoardAndBack) {
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
  test_support::SettleScreens(host);
  host.TapOn("CirclePongBtn");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::CirclePong);
  host.Step(5, Step);
  test_support::Shot("pong-menu");

  host.TapOn("PlayBt");
  host.Step(40, Step);
  test_support::Shot("pong-howto");
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 300));
  // The serve goes down to the paddle and back up across the ring.
  ASSERT_TRUE(FramesUntil([] { return manager().CurrentScore() == 1; }, 200));
  host.Step(35, Step);
  test_support::Shot("pong-ball");
  // With the paddle left where it is, the ball crosses the ring and goes out, which stops play at
  // a score of 1.
  ASSERT_TRUE(FramesUntil([] { return !GameManager::GameStarted(); }, 300));
  ASSERT_TRUE(manager().secondChancePanel->IsOpen());
  host.Step(5, Step);
  // The run goes on from the score it had, so the next bounce makes it 2 and not 1.
  host.TapOn("ButtonUseExtraLifeOMC");
  EXPECT_EQ(services.profile.ExtraLife(), 0);

  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 300));
  ASSERT_TRUE(FramesUntil([] { return !GameManager::GameStarted(); }, 600));
  EXPECT_EQ(manager().CurrentScore(), 2);
  // The life is spent, so the panel can open again just because a video is loaded; without one the
  // run would end here.
  ASSERT_TRUE(G::AdsService()->IsRewardedAdLoaded());
  ASSERT_TRUE(manager().secondChancePanel->IsOpen()) << "the video form";
  host.Step(10, Step);
  test_support::Shot("pong-panel");
  host.TapOn("SkipBtn");
  ASSERT_TRUE(manager().resultBoard->gameObject().activeSelf());
  // Three seconds let the count finish. A score of 2 pays 3, at one and a half a point.
  host.Step(150, Step);
  EXPECT_EQ(manager().resultBoard->SilverGameOver->Value(), "x3");
  test_support::Shot("pong-board");
  host.TapOn("CloseBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);

  EXPECT_EQ(services.profile.Silver(), 103);
  // Going on with a life is still the same game, so one is counted.
  EXPECT_EQ(engine::Settings().GetInt(GameManager::GamesPlayedKey), 1);
  EXPECT_EQ(engine::Settings().GetInt(GameManager::BestScoreKey), 2);
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(4);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->CompleteValue, 2);
  // A score of 2 against the target of 10.
  EXPECT_EQ(challenge->CompletePercent, 20);
  const auto events = test_support::AnalyticsEvents("event_logging");
  // Matched by substring, so other parameters of the event can change without breaking the test.
  EXPECT_THAT(events, Contains(HasSubstr("OMC_MINI_GAME(GAME_NAME:text=circle_pong")));
  EXPECT_THAT(events, Contains(HasSubstr("SCORE:int64=2, FISHES:int64=3")));
  EXPECT_THAT(events, Contains(HasSubstr("AMOUNT_SILVER:int64=3")));
}

}  // namespace
}  // namespace MiniGames::CirclePong
