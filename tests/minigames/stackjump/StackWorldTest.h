/*
 * Gives tests a seeded world to drive by hand. SetUp only starts the services; a test calls Build
 * itself, and hero(), spawner() and the box helpers read the world unchecked, so none of them may
 * be used before it. Frames, FramesUntil and Tap move time on in the same 20 ms step.
 */
#pragma once
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/utils/XRandom.h"
#include "minigames/stackjump/StackWorld.h"
#include "platform/physics/Collider2D.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Builders.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::StackJump {

// The stack-jump world on the real services, without its screen, with a countdown digit of its own. Every frame
// is one physics step.
struct StackWorldTest : testing::Test {
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};

  void SetUp() override {
    Utils::XRandom::Seed(7);
    services.emplace(host, R"({"TutorialStep":3,"ExtraLife":0})");
  }

  StackWorld& Build() {
    {
      // Holds back waking until the block ends, so the hero wakes with its CountdownText already
      // set. The step must stay outside the block.
      const engine::DeferredWake untilWired;
      world.emplace(BuildWorld());
      engine::GameObject& canvas = engine::MakeCanvas(nullptr, "Canvas").gameObject();
      auto& countdown = canvas.AddComponent<CountdownText>();
      countdown.Text = &Label(canvas);
      hero().CountdownText = &countdown;
    }
    host.Step(1, Step);
    return *world;
  }

  static UI::XText& Label(engine::GameObject& object) {
    auto& label = object.AddComponent<UI::XText>();
    label._text = &engine::MakeText(object, "Text", engine::Placement::At({}, {200, 100}), "", 40, {});
    return label;
  }

  static void NoVideos() {
    for (int i = 0; i < 5; ++i) {
      engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Rewarded, engine::ads::LoadOutcome::Fail("none"));
    }
  }

  PlayerMovement& hero() { return world->hero; }
  Spawner& spawner() { return world->spawner; }
  engine::Rigidbody2D& body() { return *hero().GetComponent<engine::Rigidbody2D>(); }
  static State state() { return GameStateManager::GameState(); }
  int boxCount() { return world->allBoxes.childCount(); }
  // The last child of the box list, or null while the list is empty, where the index would be -1.
  BoxMovement* lastBox() {
    const int count = boxCount();
    return count == 0 ? nullptr : world->allBoxes.GetChild(count - 1).GetComponent<BoxMovement>();
  }

  void Frames(int count = 1) { host.Step(count, Step); }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    return host.StepUntil(condition, frames, Step);
  }
  void Tap() {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 300}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 300}});
    Frames();
  }
  // The Play button, the start tap and the countdown.
  void StartPlaying() {
    hero().StartGame();
    Tap();
    ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 400));
  }

  // Members are destroyed in reverse order, which matters here: the world goes first, then the
  // services built on the host, and the host last.
  engine::HeadlessHost host;
  std::optional<test_support::MiniGameServices> services;
  std::optional<StackWorld> world;
};

}  // namespace MiniGames::StackJump
