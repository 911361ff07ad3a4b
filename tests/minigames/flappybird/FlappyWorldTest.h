#pragma once
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "framework/utils/XRandom.h"
#include "minigames/flappybird/FlappyWorld.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Builders.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/TestAudio.h"

namespace MiniGames::FlappyBird {

// The flying game's world on the real services, without its screen: the bird, pipes, floor and camera, with a
// countdown digit of its own. Every frame is one physics step.
struct FlappyWorldTest : testing::Test {
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};

  void SetUp() override {
    Utils::XRandom::Seed(7);
    InstallAudioPlayer();
    test_support::StartProfile(host, R"({"TutorialStep":3,"ExtraLife":0})");
    AdsTestKit::Install(host);
  }

  // Builds the world; `settle` lets it wake and start.
  FlappyWorld& Build() {
    {
      const engine::DeferredWake untilWired;
      world.emplace(BuildWorld());
      engine::GameObject& canvas = engine::MakeCanvas(nullptr, "Canvas").gameObject();
      auto& countdown = canvas.AddComponent<CountdownText>();
      auto& digit = canvas.AddComponent<UI::XText>();
      digit._text = &engine::MakeText(canvas, "Digit", engine::Placement::At({}, {200, 200}), "", 100, {});
      countdown.Text = &digit;
      bird().CountdownText = &countdown;
    }
    host.Step(1, Step);
    return *world;
  }

  // No rewarded video will load.
  static void NoVideos() {
    for (int i = 0; i < 5; ++i) {
      engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Rewarded, engine::ads::LoadOutcome::Fail("none"));
    }
  }

  FlappyScript& bird() { return world->bird; }
  engine::Rigidbody2D& body() { return *bird().GetComponent<engine::Rigidbody2D>(); }
  static State state() { return GameStateManager::GameState(); }
  std::string clip() { return bird().anim->currentState().name(); }

  void Frames(int count = 1) { host.Step(count, Step); }
  // Starts a run and plays out its countdown, as the Play button and a first tap do.
  void StartPlaying() {
    bird().StartGame();
    Tap();
    ASSERT_TRUE(FramesUntil([] { return GameStateManager::GameState() == State::Playing; }, 400));
  }
  // A tap somewhere on the screen: down in the next frame, up in the one after.
  void Tap() {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 300}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 300}});
    Frames();
  }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    return host.StepUntil(condition, frames, Step);
  }

  engine::HeadlessHost host;
  std::optional<FlappyWorld> world;
};

}  // namespace MiniGames::FlappyBird
