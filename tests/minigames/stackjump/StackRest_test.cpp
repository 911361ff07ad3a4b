// The boxes that go to rest below the view change nothing a player meets: one seeded run, played by one script,
// gives the same states, score, pay, analytics and pictures whether they rest or are all kept going.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "framework/utils/XRandom.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackJump.h"
#include "minigames/stackjump/StackWorld.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/MiniGameScene.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::StackJump {
namespace {

constexpr int Levels = 16;

struct Played {
  std::vector<std::string> changes;  // "frame: state score level"
  std::vector<std::size_t> pictures;  // a hash of what the player sees, every 10 frames and at the end
  int score = 0;
  int silver = 0;
  std::vector<std::string> analytics;
  int resting = 0;  // the most boxes at rest at once
};

// Climbs `Levels` boxes at 60 frames a second, jumping whenever a box is a quarter of a second of its speed from the
// hero; then lets the next box hit, takes the life, lets the one after hit, skips, and waits for the board's count.
Played Play(bool boxesRest) {
  engine::HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":1,"Silver":40})"};
  Utils::XRandom::Seed(5);
  BoxTemplate().GetComponent<BoxMovement>()->restsBelowView = boxesRest;
  engine::SceneLoader::Register(C::Scenes::MiniGames::StackJump, StackJump::Build);
  test_support::RegisterCollectionStandIn();
  Qx::SceneManager::Scene(C::Scenes::MiniGames::StackJump, true);
  test_support::SettleScreens(host);
  PlayerMovement& hero = *dynamic_cast<StackJump&>(*Qx::SceneManager::Top()).StackJumpController;
  Spawner& spawner = *hero.spawner;
  engine::GameObject& boxes = *engine::GameObject::FindInWorld("AllBoxes");
  const auto tap = [] {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 400}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 400}});
  };
  engine::SoftwareDisplay display;
  const auto picture = [&display] { return std::hash<std::string_view>{}(display.Draw().bytes()); };
  host.TapOn("PlayBt");
  tap();

  Played run;
  std::string last;
  int panels = 0, topReachedAt = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    const State state = GameStateManager::GameState();
    if (state == State::Playing && spawner.currentLevel < Levels && hero.canJump && boxes.childCount() > 0) {
      auto& box = *boxes.GetChild(boxes.childCount() - 1).GetComponent<BoxMovement>();
      if (!box.hasCollided && std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed) tap();
    }
    if (hero.OneMoreChanceGUI->IsOpen() && frame % 25 == 0) {
      host.TapOn(panels++ == 0 ? "ButtonUseExtraLifeOMC" : "SkipBtn");
    }
    host.Step();
    std::string now = std::to_string(static_cast<int>(GameStateManager::GameState())) + ' ' +
                      std::to_string(spawner.currentScore) + ' ' + std::to_string(spawner.currentLevel);
    if (now != last) run.changes.push_back(std::to_string(frame) + ": " + (last = std::move(now)));
    if (frame % 10 == 0) run.pictures.push_back(picture());
    if (spawner.currentLevel < Levels) topReachedAt = frame;
    if (boxesRest && frame == topReachedAt + 40) test_support::Shot("stack-high");
    int resting = 0;
    for (const auto& box : boxes.children()) resting += box->activeSelf() ? 0 : 1;
    run.resting = std::max(run.resting, resting);
    if (hero.GameOverBoard->gameObject().activeSelf() && !hero.GameOverBoard->SilverCount->IsRunning()) break;
  }
  run.pictures.push_back(picture());
  run.score = spawner.currentScore;
  run.silver = services.profile.Silver();
  run.analytics = test_support::AnalyticsEvents("event_logging");
  return run;
}

TEST(StackJumpRest, BoxesAtRestBelowTheViewLeaveTheRunAndItsPicturesAsTheyWere) {
  const Played kept = Play(false);
  const Played rested = Play(true);
  ASSERT_GE(kept.score, Levels) << testing::PrintToString(kept.changes);
  EXPECT_THAT(kept.changes, testing::Contains(testing::HasSubstr(": 5 "))) << "the run ended on the board";
  EXPECT_EQ(kept.resting, 0);
  EXPECT_GE(rested.resting, Levels - 10) << "the boxes below the view rest";

  EXPECT_EQ(rested.changes, kept.changes);
  EXPECT_EQ(rested.score, kept.score);
  EXPECT_EQ(rested.silver, kept.silver);
  EXPECT_EQ(rested.analytics, kept.analytics);
  ASSERT_EQ(rested.pictures.size(), kept.pictures.size());
  for (std::size_t i = 0; i < kept.pictures.size(); ++i) {
    EXPECT_EQ(rested.pictures[i], kept.pictures[i]) << "the picture at frame " << i * 10;
  }
}

}  // namespace
}  // namespace MiniGames::StackJump
