#pragma once
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/utils/XRandom.h"
#include "minigames/circlepong/CirclePong.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace MiniGames::CirclePong {

// Where the circle pong's close control leads.
struct PongCollectionStandIn : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::MiniGameCollection; }
};

// The real "CirclePong" scene on the real services, seeded, one physics step a frame.
struct PongSceneTest : testing::Test {
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};

  explicit PongSceneTest(const std::string& profile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":100})")
      : services(host, profile) {
    Utils::XRandom::Seed(7);
    engine::SceneLoader::Register(C::Scenes::MiniGames::CirclePong, CirclePong::Build);
    if (!engine::SceneLoader::IsRegistered(C::Scenes::MiniGameCollection)) {
      engine::SceneLoader::Register(C::Scenes::MiniGameCollection, [] { Qx::BuildScreen<PongCollectionStandIn>(); });
    }
  }

  CirclePong& Open() {
    Qx::SceneManager::Scene(C::Scenes::MiniGames::CirclePong, true);
    test_support::SettleScreens(host);
    return screen();
  }
  static CirclePong& screen() {
    auto* top = dynamic_cast<CirclePong*>(Qx::SceneManager::Top());
    if (!top) throw engine::InvalidStateError("the circle pong is not on top");
    return *top;
  }
  static GameManager& manager() { return *screen().gameManager; }
  static Ball& ball() { return *manager().m_Ball; }
  static engine::Transform& pivot() { return manager().m_Platform->transform(); }

  void Frames(int count = 1) { host.Step(count, Step); }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Frames();
    }
    return condition();
  }
  void Tap(const engine::Component& widget) {
    const engine::Vec2 at = engine::Canvas::LocalToScreen(widget.transform());
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, at});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, at});
    Frames(2);
  }
  static engine::Vec2 ScreenOf(engine::Vec2 world) { return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}); }
  void Touch(engine::PointerInput::Action action, engine::Vec2 world, int id = 0) {
    engine::Input::Push(engine::PointerInput{action, ScreenOf(world), id});
    Frames();
  }
  engine::Component& Named(const std::string& name) {
    auto* object = engine::GameObject::FindInWorld(name);
    if (!object) throw engine::InvalidStateError("no " + name);
    return object->transform();
  }
  // Play, the menu's exit, the how-to hint and the countdown.
  void StartRun() {
    Tap(Named("PlayBt"));
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 400));
  }
  // Puts the ball at `at` in play; the next frame's loss test sees it.
  void PutBall(engine::Vec2 at) {
    ball().transform().SetPosition({at.x, at.y, 0});
    ball().velocity = {};
  }

  engine::HeadlessHost host;
  test_support::MiniGameServices services;
};

}  // namespace MiniGames::CirclePong
