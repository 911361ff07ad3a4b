#pragma once
#include <string>

#include "minigames/circlepong/CirclePong.h"
#include "platform/render/Camera.h"
#include "tests/support/MiniGameScene.h"

namespace MiniGames::CirclePong {

// The real "CirclePong" scene on the real services, seeded, one physics step a frame.
struct PongSceneTest : test_support::MiniGameSceneTest<CirclePong> {
  explicit PongSceneTest(const std::string& profile = test_support::MiniGameProfile)
      : MiniGameSceneTest(C::Scenes::MiniGames::CirclePong, CirclePong::Build, 7, profile) {}

  static GameManager& manager() { return *screen().gameManager; }
  static Ball& ball() { return *manager().m_Ball; }
  static engine::Transform& pivot() { return manager().m_Platform->transform(); }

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
};

}  // namespace MiniGames::CirclePong
