#pragma once
#include <gmock/gmock.h>

#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/utils/XRandom.h"
#include "minigames/flappybird/FlappyBird.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::FlappyBird {

// The hub's collection, as far as the flying game sees it: where its close control leads.
struct CollectionStandIn : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::MiniGameCollection; }
};

// The real "FlappyBird" scene on the real services, seeded, with one physics step a frame once play begins.
struct FlappySceneTest : testing::Test {
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};

  explicit FlappySceneTest(const std::string& profile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":100})")
      : services(host, profile) {
    Utils::XRandom::Seed(11);
    engine::SceneLoader::Register(C::Scenes::MiniGames::FlappyBird, FlappyBird::Build);
    if (!engine::SceneLoader::IsRegistered(C::Scenes::MiniGameCollection)) {
      engine::SceneLoader::Register(C::Scenes::MiniGameCollection, [] { Qx::BuildScreen<CollectionStandIn>(); });
    }
  }

  FlappyBird& Open() {
    Qx::SceneManager::Scene(C::Scenes::MiniGames::FlappyBird, true);
    test_support::SettleScreens(host);
    return screen();
  }
  static FlappyBird& screen() {
    auto* top = dynamic_cast<FlappyBird*>(Qx::SceneManager::Top());
    if (!top) throw engine::InvalidStateError("the flying game is not on top");
    return *top;
  }
  static FlappyScript& bird() { return *screen().FlappyController; }
  static State state() { return GameStateManager::GameState(); }
  static std::string TopName() { return Qx::SceneManager::Top()->SceneName(); }

  void Frames(int count = 1) { host.Step(count, Step); }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Frames();
    }
    return condition();
  }
  // A press and release on a control, as the player's finger gives them.
  void Tap(const engine::Component& widget) {
    const engine::Vec2 at = engine::Canvas::LocalToScreen(widget.transform());
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, at});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, at});
    Frames(2);
  }
  // A tap on the sky.
  void Flap() {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 400}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 400}});
    Frames();
  }
  // Play, then the first tap and the countdown.
  void StartRun() {
    Tap(*screen().PlayBt);
    Flap();
    ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 300));
  }

  engine::HeadlessHost host;
  test_support::MiniGameServices services;
};

}  // namespace MiniGames::FlappyBird
