// The stack jump as a player meets it: from the mini-game collection to a side hit, a life, a second hit declined,
// the board and back, with the profile, the day's challenge and the analytics looked at afterwards.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "framework/scenes/SceneManager.h"
#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackJump.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "services/ads/IAdsService.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/MiniGameScene.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::StackJump {
namespace {

using namespace testing;

// The day's first challenge is on the stack jump; the real collection leads to the real scene.
struct StackPlayThrough : test_support::MiniGameSceneTest<StackJump> {
  // One life and no more: the first hit can be answered with it, and the second has just the video
  // left. The 100 silver is the base for the balance checked at the end.
  StackPlayThrough()
      : MiniGameSceneTest(
            C::Scenes::MiniGames::StackJump, StackJump::Build, 5, R"({"TutorialStep":3,"ExtraLife":1,"Silver":100})",
            [] {
              test_support::UseChallengeTableFirstOn(1, "Score 50 in Stack Jump", 50, "Images/Games/StackJump");
              engine::SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
            }) {}

  // Looked up afresh on each call, because the scene is loaded again during the test and a kept
  // reference would dangle. The cast throws when another scene is on top, so call it only while
  // the stack jump is showing.
  static PlayerMovement& hero() { return *dynamic_cast<StackJump&>(*Qx::SceneManager::Top()).StackJumpController; }
  static State state() { return GameStateManager::GameState(); }
  static engine::GameObject& boxes() { return *engine::GameObject::FindInWorld("AllBoxes"); }
  void TapTheSky() {
    // Both events are queued before the single step, so the press and the release reach the game
    // in the same frame.
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 400}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 400}});
    host.Step(1, Step);
  }
  // Jumps over each box as it comes, a quarter of a second of its speed before it reaches the hero.
  void Climb(int level) {
    Spawner& spawner = *hero().spawner;
    while (spawner.currentLevel < level) {
      // Boxes stay in the container after landing: at level 2 it holds two, and a third child
      // means that the next one has spawned.
      ASSERT_TRUE(FramesUntil([&] { return boxes().childCount() > spawner.currentLevel; }, 200));
      auto& box = *boxes().GetChild(boxes().childCount() - 1).GetComponent<BoxMovement>();
      // The absolute value serves boxes from either side. At speed 2 the jump comes at 1.4 + 0.5 =
      // 1.9 from the centre.
      ASSERT_TRUE(
          FramesUntil([&] { return std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed; }, 200));
      TapTheSky();
      const int was = spawner.currentLevel;
      // Waiting for the level to rise keeps the loop from jumping again at the same box before the
      // hero has landed on it.
      ASSERT_TRUE(FramesUntil([&] { return spawner.currentLevel > was; }, 200));
      ASSERT_EQ(state(), State::Playing);
    }
  }
};

TEST_F(StackPlayThrough, FromTheCollectionALifeThenADeclinedChanceThenTheBoardAndBack) {
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
  test_support::SettleScreens(host);
  host.TapOn("StackJumpGameBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::StackJump);
  host.Step(5, Step);
  test_support::Shot("stack-menu");

  host.TapOn("PlayBt");
  EXPECT_EQ(state(), State::Intro);
  test_support::Shot("stack-tap");
  // The intro holds until a tap; this one starts the countdown that leads to Playing.
  TapTheSky();
  host.Step(10, Step);
  test_support::Shot("stack-countdown");
  ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 300));
  // A failed ASSERT inside Climb returns from Climb alone, so the wrapper is needed to stop the
  // test here as well.
  ASSERT_NO_FATAL_FAILURE(Climb(4));
  host.Step(20, Step);
  test_support::Shot("stack-stack");

  // The next box comes in unjumped.
  ASSERT_TRUE(FramesUntil([] { return state() != State::Playing; }, 300));
  ASSERT_EQ(state(), State::OMC);
  // Kept from before the panel, to show that taking the life does not reset the score.
  const int firstScore = hero().spawner->currentScore;
  // The state changes at the hit but the panel opens some frames later, so it is waited for
  // separately.
  ASSERT_TRUE(FramesUntil([] { return hero().OneMoreChanceGUI->IsOpen(); }, 60));
  EXPECT_TRUE(hero().OneMoreChanceGUI->boardExtralife->activeSelf()) << "the life form";
  host.Step(10, Step);
  test_support::Shot("stack-panel");
  host.TapOn("ButtonUseExtraLifeOMC");
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_EQ(state(), State::Continue);

  ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 300));
  EXPECT_EQ(hero().spawner->currentScore, firstScore) << "the run goes on where it stopped";
  // Nothing jumps after the countdown, so the next box to arrive is the second hit.
  ASSERT_TRUE(FramesUntil([] { return state() != State::Playing; }, 300));
  ASSERT_EQ(state(), State::OMC);
  // With the life spent, a loaded video is the one chance left; without it the hit would have led
  // to GameOver and no panel.
  ASSERT_TRUE(G::AdsService()->IsRewardedAdLoaded());
  ASSERT_TRUE(FramesUntil([] { return hero().OneMoreChanceGUI->IsOpen(); }, 60));
  EXPECT_FALSE(hero().OneMoreChanceGUI->boardExtralife->activeSelf()) << "the video form";
  host.TapOn("SkipBtn");
  EXPECT_EQ(state(), State::GameOver);
  const int score = hero().spawner->currentScore;
  // Worked out with the game's own payout rule, so the test holds no rate of its own. A payout of
  // zero would let the balance check pass with nothing paid, hence the assertion after it.
  const int silver = Frame::Info(Frame::GameId::StackJump).Payout(score);
  ASSERT_GT(silver, 0);
  // The label counts up from x0 and equals the payout only once the count has finished, so these
  // frames must cover both the delay before it and the count itself.
  host.Step(150, Step);
  EXPECT_TRUE(hero().GameOverBoard->gameObject().activeSelf());
  EXPECT_EQ(hero().GameOverBoard->SilverGameOver->Value(), "x" + std::to_string(silver));
  test_support::Shot("stack-board");
  host.TapOn("CloseBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::StackJump) << "back at the start menu";
  // The scene's name is the same during a run and at the menu, so it is the state that shows a
  // fresh start.
  EXPECT_EQ(state(), State::PreIntro);
  // The same button name now belongs to the start menu, where closing leaves for the collection.
  host.TapOn("CloseBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);

  // The payout is the only silver gained: neither the life taken nor the declined video adds to
  // it.
  EXPECT_EQ(services.profile.Silver(), 100 + silver);
  EXPECT_EQ(engine::Settings().GetInt(Spawner::BestScoreKey), score);
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(1);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->CompleteValue, score);
  // The challenge asks for 50, so each point is two percent: a score of 6 gives 12.
  EXPECT_EQ(challenge->CompletePercent, score * 2);
  const auto events = test_support::AnalyticsEvents("event_logging");
  // Two panels opened but one event is expected. Contains would accept two, so the matches are
  // counted.
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.find("OMC_MINI_GAME(") != e.npos; }), 1);
  // Score and fishes are matched as one piece of text, so both must stand side by side in the same
  // event.
  EXPECT_THAT(events,
              Contains(HasSubstr("SCORE:int64=" + std::to_string(score) + ", FISHES:int64=" + std::to_string(silver))));
  EXPECT_THAT(events, Contains(HasSubstr("AMOUNT_SILVER:int64=" + std::to_string(silver))));
}

}  // namespace
}  // namespace MiniGames::StackJump
