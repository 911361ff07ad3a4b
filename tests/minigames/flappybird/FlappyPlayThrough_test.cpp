/*
 * Plays the flappy bird from end to end in two ways. The first test goes from the collection
 * through a loss, a life, a skipped video and the board, then compares profile, challenge,
 * settings and analytics with the final score. The second plays a scripted run twice and compares
 * the text traces, so a source of chance outside the seed shows up as a difference.
 */
#include <map>
#include <sstream>
#include <vector>

#include "hub/challenges/ChallengeManager.h"
#include "hub/collection/MiniGameCollection.h"
#include "tests/minigames/flappybird/FlappySceneTest.h"
#include "tests/support/DailyChallenges.h"

namespace MiniGames::FlappyBird {
namespace {

using testing::Contains;
using testing::StartsWith;

// Handed to the fixture's constructor, so the table and the real collection are in place before
// the test body runs.
void WithTheCollection() {
  test_support::UseFixedChallengeTable();
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
}

struct PlayThrough : FlappySceneTest {
  PlayThrough() : FlappySceneTest(R"({"TutorialStep":3,"ExtraLife":1,"Silver":100})", WithTheCollection) {}
};

TEST_F(PlayThrough, FromTheCollectionToALossALifeASkippedChanceTheBoardAndBack) {
  test_support::MakeChallengeCurrent(services.profile, 4);  // the flying game's
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
  test_support::SettleScreens(host);
  auto* collection = dynamic_cast<Scenes::MiniGameCollection*>(Qx::SceneManager::Top());
  ASSERT_NE(collection, nullptr);
  Tap(*collection->FlappyBirdGameBt);
  test_support::SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::MiniGames::FlappyBird);

  StartRun();
  FlyThroughPipes(500);
  const int firstScore = bird().score();
  EXPECT_GE(firstScore, 1);
  ASSERT_EQ(Name(Lose()), Name(After::LifeOffer));
  Frames(100);
  test_support::Shot("flying-panel");
  Tap(*screen().UseExtraLifeOMCBt);
  BackInPlay();
  FlyThroughPipes(500);
  // The life is spent, so a video must be loaded before this loss for a second offer to appear.
  ASSERT_TRUE(LoadVideo());
  ASSERT_EQ(Name(Lose()), Name(After::VideoOffer));
  Tap(*screen().SkipBt);
  // Read before BackBt, which reloads the scene and with it the score.
  const int score = bird().score();
  EXPECT_GT(score, firstScore);
  ASSERT_TRUE(bird().IsShowDeathUI);
  Frames(100);
  test_support::Shot("flying-board");
  Tap(*screen().BackBt);
  test_support::SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::MiniGames::FlappyBird);
  EXPECT_EQ(state(), State::PreIntro);
  Tap(*screen().CloseBt);
  test_support::SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::MiniGameCollection);

  // The rate applies to the whole score: 29 pays 87, 30 pays 120.
  const int paid = score < 30 ? 3 * score : 4 * score;
  EXPECT_EQ(services.profile.Silver(), 100 + paid);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_EQ(Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(0)->CompleteValue, score);
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::BestScoreKey), score);
  const auto events = test_support::AnalyticsEvents();
  // One line, although the run was continued with a life.
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("OMC_MINI_GAME("); }), 1);
  EXPECT_THAT(events, Contains(StartsWith("GAMEOVER_MINI_GAME(GAME_NAME:text=flappy")));
  // The collection sets the play counter back when it is shown.
  EXPECT_EQ(PlayCounter(), 0);
}

// What a run leaves behind: the state changes by frame, the score, the silver and the analytics lines.
std::string RunOnce() {
  // A fixture built by hand needs a TestBody, as the base class is abstract without one. It is
  // destroyed on return, so the second call starts afresh.
  struct Run : FlappySceneTest {
    void TestBody() override {}
  } run;
  run.Open();
  std::ostringstream trace;
  State last = FlappySceneTest::state();
  const engine::Vec2 play = engine::Canvas::LocalToScreen(run.screen().PlayBt->transform());
  for (int frame = 1; frame <= 1500; ++frame) {
    // A tap on Play, then one on the sky every 19 frames.
    const bool tap = frame == 5 || (frame > 10 && frame % 19 == 0);
    // Taps fall on frames 5, 19, 38, 57 and so on, by frame number and not by state, so both runs
    // get the same input.
    if (tap) {
      const engine::Vec2 at = frame == 5 ? play : engine::Vec2{270, 400};
      engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, at});
      engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, at});
    }
    run.Frames();
    if (FlappySceneTest::state() != last) {
      last = FlappySceneTest::state();
      trace << frame << ':' << static_cast<int>(last) << ' ';
    }
  }
  trace << "score " << run.bird().score() << " silver " << run.services.profile.Silver() << '\n';
  for (const auto& line : test_support::AnalyticsEvents()) trace << line << '\n';
  return trace.str();
}

TEST(FlappyDeterminism, OneSeedAndOneInputGiveTheSameRunTwice) {
  const std::string first = RunOnce();
  // Shows that the run reached its end, so two traces that stop short of a loss cannot pass as
  // equal.
  EXPECT_THAT(first, testing::HasSubstr("GAMEOVER_MINI_GAME"));
  EXPECT_EQ(first, RunOnce());
}

}  // namespace
}  // namespace MiniGames::FlappyBird
