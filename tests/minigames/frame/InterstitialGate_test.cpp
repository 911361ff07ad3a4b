/*
 * Checks when the gate lets an interstitial through and that the board opens once afterwards. Each
 * test prepares the advert script, makes a gate and calls TryShow; the gate's OnClosed raises a
 * counter that stands for opened boards. The advert calls are counted from the last ClearCalls, so
 * the helpers that prepare an advert clear their own calls before the gate is tried.
 */
#include "minigames/frame/InterstitialGate.h"

#include <gmock/gmock.h>

#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/TrackingManager.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::Frame {
namespace {

using namespace engine;
using namespace engine::ads;
using testing::IsEmpty;

int Shows() { return AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Show); }
int Loads() { return AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Load); }

// The host is declared before the services because they are built on it.
struct Gate : testing::Test {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"PlayTimes":5})"};
  int boards = 0;

  InterstitialGate& MakeGate(GameId game) {
    auto& gate = GameObject::Create("Gate").AddComponent<InterstitialGate>();
    gate.Game = &Info(game);
    gate.OnClosed = {&gate, [this] { ++boards; }};
    return gate;
  }
  // Scripts a failing load before asking for one, then checks that nothing is ready. Clearing the
  // calls keeps this load out of the count of loads made by the gate.
  void NotLoaded() {
    AdScript::QueueLoad(AdFormat::Interstitial, LoadOutcome::Fail("No fill"));
    services.ads.LoadInterstitial();
    host.Advance(1);
    ASSERT_FALSE(services.ads.IsInterstitialLoaded());
    AdScript::ClearCalls();
  }
  void Loaded() {
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
    AdScript::ClearCalls();
  }
};

TEST_F(Gate, EachGameShowsWhenItsCounterTheAdvertAndTheProfileAllow) {
  struct Case {
    GameId game;
    int counter;
    int tutorialStep;
    bool loaded;
    bool shows;
    int loadsWhenNot;
  };
  // StackJump shows at counter 0 and 3 but not at 1, while BlockPuzzle shows at 1. Tutorial step 0
  // refuses even with a loaded advert and a passing counter; step 2 is enough. On a refusal
  // StackJump, CirclePong and FlappyBird ask for one new load, whereas Sudoku and G2048 ask for
  // none.
  const Case cases[] = {
      {GameId::StackJump, 0, 3, true, true, 0},    {GameId::StackJump, 1, 3, true, false, 1},
      {GameId::StackJump, 3, 3, true, true, 0},    {GameId::CirclePong, 2, 3, true, false, 1},
      {GameId::CirclePong, 6, 3, true, true, 0},   {GameId::FlappyBird, 3, 3, true, false, 1},
      {GameId::FlappyBird, 4, 3, true, true, 0},   {GameId::FlappyBird, 0, 0, true, false, 1},
      {GameId::FlappyBird, 0, 3, false, false, 1}, {GameId::Sudoku, 0, 3, false, false, 0},
      {GameId::Sudoku, 7, 3, true, true, 0},       {GameId::BlockPuzzle, 1, 3, true, true, 0},
      {GameId::G2048, 5, 0, true, false, 0},       {GameId::G2048, 5, 2, true, true, 0},
  };
  for (const Case& c : cases) {
    const MiniGameInfo& game = Info(c.game);
    SCOPED_TRACE(std::string(game.GameName()) + " counter " + std::to_string(c.counter));
    for (const auto& other : AllGames()) {
      // Writing the counters again for each case keeps values from an earlier row out of this one.
      // Games without a key have nothing to write.
      if (other.PlayCounterKey) Settings().SetInt(other.PlayCounterKey, c.counter);
    }
    services.profile.FinishTutorialStep(c.tutorialStep);  // the step the profile is at
    if (c.loaded) {
      Loaded();
    } else {
      NotLoaded();
    }
    InterstitialGate& gate = MakeGate(c.game);
    EXPECT_EQ(gate.TryShow(), c.shows);
    EXPECT_EQ(gate.IsWaiting(), c.shows);
    EXPECT_EQ(Shows(), c.shows ? 1 : 0);
    // Read before the advert is closed, so that only calls made by TryShow count. A row that shows
    // expects 0 loads.
    EXPECT_EQ(Loads(), c.loadsWhenNot);
    if (c.shows) {
      ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
    }
    host.Step();
    // Removes the gate before the next row, so that one gate at a time can react to an advert.
    DestroyImmediate(&gate.gameObject());
  }
}

TEST_F(Gate, TheCloseOpensTheBoardInOneLaterUpdateAndStopsListening) {
  Utils::TrackingManager::SetInterstitialAction("stored_by_home");
  // StackJump has to come first: it stores its own action, and the two games after it then prove
  // that they leave that value alone.
  for (const GameId id : {GameId::StackJump, GameId::G2048, GameId::Sudoku}) {
    boards = 0;
    Loaded();
    InterstitialGate& gate = MakeGate(id);
    ASSERT_TRUE(gate.TryShow());
    host.Step(3);
    EXPECT_EQ(boards, 0);
    ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
    EXPECT_EQ(boards, 1);
    host.Step(3);
    EXPECT_EQ(boards, 1);
    DestroyImmediate(&gate.gameObject());
  }
  // Only the games that name their interstitial at the gate do so; the others keep what was stored before.
  EXPECT_EQ(Utils::TrackingManager::InterstitialAction(), "gameover_stack_jump");
}

TEST_F(Gate, AnInterstitialThatNeverClosesOpensTheBoardAfterTheLimitAndALateCloseDoesNothing) {
  // Sets the limit to 2 seconds before the gate starts waiting. After 1.9 seconds there is no
  // board; at 2.1 the gate has given up waiting and opened it.
  Config::Set(InterstitialGate::TimeoutKey, "2");
  Loaded();
  AdScript::QueueShow(AdFormat::Interstitial, {});  // opens and never closes
  InterstitialGate& gate = MakeGate(GameId::CirclePong);
  ASSERT_TRUE(gate.TryShow());
  host.Advance(1.9);
  EXPECT_EQ(boards, 0);
  host.Advance(0.2);
  EXPECT_EQ(boards, 1);
  EXPECT_FALSE(gate.IsWaiting());
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "did not report its close"));

  // This second interstitial is shown directly through the ads service with an empty close
  // handler. Its close must not raise the count, which shows that the timed-out gate no longer
  // reacts.
  services.ads.AddInterstitialCloseEvent({&gate, [](const std::string&) {}});
  Loaded();
  services.ads.ShowInterstitial();
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  host.Step(2);
  EXPECT_EQ(boards, 1);
}

TEST_F(Gate, CountingPlaysWritesTheStore) {
  const MiniGameInfo& pong = Info(GameId::CirclePong);
  InterstitialGate::CountPlay(pong);
  InterstitialGate::CountPlay(pong);
  InterstitialGate::CountPlay(Info(GameId::Sudoku));
  // After the restart the count of 2 has to come from the store. At 2 CirclePong is refused, as in
  // the table above, while Sudoku passes although it was counted as well.
  host.Restart();
  EXPECT_EQ(Settings().GetInt("pong_game_play"), 2);
  EXPECT_FALSE(InterstitialGate::CounterPasses(pong));
  EXPECT_TRUE(InterstitialGate::CounterPasses(Info(GameId::Sudoku)));
}

}  // namespace
}  // namespace MiniGames::Frame
