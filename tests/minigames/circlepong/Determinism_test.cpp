/*
 * Plays one scripted Circle Pong run twice from the same seed and expects identical results.
 * PlayOnce sets up its own host and services, steps the game by a fixed time and returns a Record
 * of state changes, final silver and analytics. Input depends on the frame number and the game's
 * state, so a difference between the records points to something outside the seed and the script.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/utils/XRandom.h"
#include "minigames/circlepong/CirclePong.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneLoader.h"
#include "profile/ProfileService.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace MiniGames::CirclePong {
namespace {

struct Collection : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::MiniGameCollection; }
};

struct Record {
  std::vector<std::string> changes;  // "frame: score started panel board"
  int silver = 0;
  std::vector<std::string> analytics;
};

// One seeded run of the real scene under one input script: a drag that sweeps the paddle to and fro, to the end
// of the run (no life; the video declined at the panel).
Record PlayOnce(std::uint32_t seed) {
  engine::HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0,"Silver":40})"};
  // Seeded before the scene is built, so draws made while it is built or started come from the
  // seed too.
  Utils::XRandom::Seed(seed);
  engine::SceneLoader::Register(C::Scenes::MiniGames::CirclePong, CirclePong::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection, [] { Qx::BuildScreen<Collection>(); });
  Qx::SceneManager::Scene(C::Scenes::MiniGames::CirclePong, true);
  test_support::SettleScreens(host);
  // Needs the screens settled first: the cast to a reference throws if another screen is on top.
  auto& screen = dynamic_cast<CirclePong&>(*Qx::SceneManager::Top());
  GameManager& game = *screen.gameManager;
  const engine::Ticks step{std::chrono::milliseconds(20)};
  host.TapOn("PlayBt");

  Record record;
  std::string last;
  const auto screenOf = [](float x, float y) { return engine::Camera::main()->WorldToScreenPoint({x, y, 0}); };
  // At 20 ms a frame this allows 60 s of game time, so a run that never ends cannot hang the test.
  for (int frame = 0; frame < 3000; ++frame) {
    using A = engine::PointerInput::Action;
    if (game.secondChancePanel->IsOpen() && frame % 50 == 0) game.Skip();
    if (frame == 250) engine::Input::Push(engine::PointerInput{A::Down, screenOf(0, -2)});
    if (frame > 250 && frame % 10 == 0) {
      // Swings 0.3 radians to either side of straight down, once in about 314 frames (6.3 s). At
      // frame 380 the sine is 0 and the pointer is exactly at the bottom.
      const float angle = -1.5708f + 0.3f * std::sin(static_cast<float>(frame - 380) * 0.02f);
      engine::Input::Push(engine::PointerInput{A::Move, screenOf(3 * std::cos(angle), 3 * std::sin(angle))});
    }
    host.Step(1, step);
    std::ostringstream state;
    state << game.CurrentScore() << ' ' << GameManager::GameStarted() << ' ' << game.secondChancePanel->IsOpen() << ' '
          << game.resultBoard->gameObject().activeSelf();
    // The frame number is part of the entry, so the same states reached at different frames count
    // as a difference.
    if (state.str() != last) record.changes.push_back(std::to_string(frame) + ": " + (last = state.str()));
    // Waits for the silver count as well, after the board's appearance has been recorded.
    if (game.resultBoard->gameObject().activeSelf() && !game.resultBoard->SilverCount->IsRunning()) break;
  }
  record.silver = services.profile.Silver();
  record.analytics = test_support::AnalyticsEvents("event_logging");
  return record;
}

TEST(CirclePongDeterminism, OneSeedAndOneScriptGiveTheSameRunTwice) {
  const Record first = PlayOnce(21);
  const Record second = PlayOnce(21);
  // Two empty records would also be equal, so the run must first show that something happened.
  ASSERT_GE(first.changes.size(), 4u) << testing::PrintToString(first.changes);
  EXPECT_EQ(first.changes, second.changes);
  EXPECT_EQ(first.silver, second.silver);
  EXPECT_EQ(first.analytics, second.analytics);
  EXPECT_THAT(first.changes, testing::Contains(testing::HasSubstr(": 1 1 0 0"))) << "a bounce in the run";
  EXPECT_THAT(first.analytics, testing::Contains(testing::HasSubstr("GAMEOVER_MINI_GAME(GAME_NAME:text=circle_pong")));
}

}  // namespace
}  // namespace MiniGames::CirclePong
