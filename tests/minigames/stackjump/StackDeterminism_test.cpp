/*
 * Plays the real stack jump scene twice from one seed and compares what each run left behind: the
 * trace of state, score and level, the final score, the silver and the analytics. PlayOnce builds
 * its own host and services, and its input depends on nothing but the frame number and the game's
 * state, so the script adds no variation of its own. A Record outlives the host it was read from,
 * which lets the two runs be compared after both have ended.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/utils/XRandom.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackJump.h"
#include "platform/scene/SceneLoader.h"
#include "profile/ProfileService.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/MiniGameScene.h"
#include "tests/support/Screens.h"

namespace MiniGames::StackJump {
namespace {

struct Record {
  std::vector<std::string> changes;  // "frame: state score level"
  int score = 0;
  int silver = 0;
  std::vector<std::string> analytics;
};

// One seeded run of the real scene under one script: a jump whenever a box is a quarter of a second of its speed
// from the hero, up to level 4; then the hero stands, takes its life at the first panel, skips the second, and the
// run ends on the board.
Record PlayOnce(std::uint32_t seed) {
  engine::HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":1,"Silver":40})"};
  // Seeded before the scene loads, so that draws made while it is built and settles repeat too.
  Utils::XRandom::Seed(seed);
  engine::SceneLoader::Register(C::Scenes::MiniGames::StackJump, StackJump::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection,
                                [] { Qx::BuildScreen<test_support::CollectionStandIn>(); });
  Qx::SceneManager::Scene(C::Scenes::MiniGames::StackJump, true);
  test_support::SettleScreens(host);
  auto& screen = dynamic_cast<StackJump&>(*Qx::SceneManager::Top());
  PlayerMovement& hero = *screen.StackJumpController;
  Spawner& spawner = *hero.spawner;
  engine::GameObject& boxes = *engine::GameObject::FindInWorld("AllBoxes");
  const engine::Ticks step{std::chrono::milliseconds(20)};
  const auto tap = [] {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 400}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 400}});
  };
  host.TapOn("PlayBt");
  tap();

  Record record;
  std::string last;
  int panels = 0;
  // At 20 ms a frame the cap is 60 seconds of game time, so a run that never reaches the board
  // still returns.
  for (int frame = 0; frame < 3000; ++frame) {
    const State state = GameStateManager::GameState();
    if (state == State::Playing && spawner.currentLevel < 4 && hero.canJump && boxes.childCount() > 0) {
      auto& box = *boxes.GetChild(boxes.childCount() - 1).GetComponent<BoxMovement>();
      // A box of speed 4 triggers the jump at 1.4 + 0.25 * 4 = 2.4 from the centre. Without the
      // hasCollided check, a box already landed on, which rests within that distance, would set
      // off another jump.
      if (!box.hasCollided && std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed) tap();
    }
    // While a panel is open it is tapped at most once in 25 frames, half a second. The counter
    // goes up with each tap, so the first takes the life and later ones skip.
    if (hero.OneMoreChanceGUI->IsOpen() && frame % 25 == 0) {
      host.TapOn(panels++ == 0 ? "ButtonUseExtraLifeOMC" : "SkipBtn");
    }
    host.Step(1, step);
    std::ostringstream now;
    now << static_cast<int>(GameStateManager::GameState()) << ' ' << spawner.currentScore << ' '
        << spawner.currentLevel;
    // Frames that change nothing add no entry. The assignment inside the expression makes this
    // text the one the next frame is compared with.
    if (now.str() != last) record.changes.push_back(std::to_string(frame) + ": " + (last = now.str()));
    if (hero.GameOverBoard->gameObject().activeSelf() && !hero.GameOverBoard->SilverCount->IsRunning()) break;
  }
  record.score = spawner.currentScore;
  record.silver = services.profile.Silver();
  record.analytics = test_support::AnalyticsEvents("event_logging");
  return record;
}

TEST(StackJumpDeterminism, OneSeedAndOneScriptGiveTheSameRunTwice) {
  const Record first = PlayOnce(21);
  const Record second = PlayOnce(21);
  // Two empty traces would compare equal, so the run must first prove that it went somewhere.
  ASSERT_GE(first.changes.size(), 8u) << testing::PrintToString(first.changes);
  EXPECT_EQ(first.changes, second.changes);
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.silver, second.silver);
  EXPECT_EQ(first.analytics, second.analytics);
  EXPECT_GE(first.score, 4) << testing::PrintToString(first.changes);
  // The state comes straight after the colon, so this matches state 4 and not a score or level of
  // 4.
  EXPECT_THAT(first.changes, testing::Contains(testing::HasSubstr(": 4 ")))
      << "the life taken: the countdown after the panel";
  EXPECT_THAT(first.analytics, testing::Contains(testing::HasSubstr("GAMEOVER_MINI_GAME(GAME_NAME:text=stack_jump")));
}

}  // namespace
}  // namespace MiniGames::StackJump
