#pragma once
#include <gmock/gmock.h>

#include <string>

#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackJump.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/MiniGameScene.h"

namespace MiniGames::StackJump {

// The real "StackJump" scene on the real services, seeded, one physics step a frame.
struct StackSceneTest : test_support::MiniGameSceneTest<StackJump> {
  explicit StackSceneTest(const std::string& profile = test_support::MiniGameProfile)
      : MiniGameSceneTest(C::Scenes::MiniGames::StackJump, StackJump::Build, 7, profile) {}

  static PlayerMovement& hero() { return *screen().StackJumpController; }
  static Spawner& spawner() { return *hero().spawner; }
  static Frame::SecondChancePanel& panel() { return *hero().OneMoreChanceGUI; }
  static Frame::ResultBoard& board() { return *hero().GameOverBoard; }
  static State state() { return GameStateManager::GameState(); }
  static std::string TopName() { return Qx::SceneManager::Top()->SceneName(); }
  static int PlayCounter() { return engine::Settings().GetInt(PlayerMovement::GamesPlayedKey); }

  void TapTheSky() {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, {270, 400}});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, {270, 400}});
    Frames();
  }
  // Play, the start tap and the countdown.
  void StartRun() {
    Tap(*screen().PlayBt);
    ASSERT_EQ(state(), State::Intro);
    TapTheSky();
    ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 300));
  }
  // The run's first box comes in unjumped and hits the hero with `score` points on the board.
  void HitWith(int score) {
    spawner().currentScore = score;
    ASSERT_TRUE(FramesUntil([] { return state() != State::Playing; }, 300));
  }
  // Waits for the board and its pop-in, then replays into play.
  void Replay() {
    ASSERT_TRUE(FramesUntil([] { return board().gameObject().activeSelf(); }, 100));
    Frames(30);
    Tap(*screen().ReplayBt);
    test_support::SettleScreens(host);
    ASSERT_EQ(state(), State::PreIntro);
    StartRun();
  }
  static void NoVideos() {
    for (int i = 0; i < 40; ++i) {
      engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Rewarded, engine::ads::LoadOutcome::Fail("none"));
    }
  }
  bool LoadVideo() {
    services.ads.CheckAndPreLoadAds();
    return host.StepUntil([this] { return services.ads.IsRewardedAdLoaded(); });
  }
};

}  // namespace MiniGames::StackJump
