#pragma once
#include <functional>
#include <string>

#include "minigames/flappybird/FlappyBird.h"
#include "minigames/flappybird/FlappyWorld.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/MiniGameScene.h"
#include "tests/support/Shot.h"

namespace MiniGames::FlappyBird {

// The real "FlappyBird" scene on the real services, seeded, with one physics step a frame once play begins.
struct FlappySceneTest : test_support::MiniGameSceneTest<FlappyBird> {
  // `beforeTables` runs once the engine is up and before the tables load.
  explicit FlappySceneTest(const std::string& profile = test_support::MiniGameProfile,
                           const std::function<void()>& beforeTables = {})
      : MiniGameSceneTest(C::Scenes::MiniGames::FlappyBird, FlappyBird::Build, 11, profile, beforeTables) {}

  static FlappyScript& bird() { return *screen().FlappyController; }
  static State state() { return GameStateManager::GameState(); }
  static std::string TopName() { return Qx::SceneManager::Top()->SceneName(); }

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

  // What follows a loss once its pause is over.
  enum class After { LifeOffer, VideoOffer, Interstitial, Board };
  static std::string Name(After after) {
    static const char* const names[] = {"life offer", "video offer", "interstitial", "board"};
    return names[static_cast<int>(after)];
  }
  static bool AdvertUp() { return engine::ads::AdLayer::Get().fullScreen() != nullptr; }
  static Frame::SecondChancePanel& panel() { return *bird().OneMoreChancePanel; }
  static Frame::ResultBoard& board() { return *bird().DeathBoard; }
  // Dives into the floor and waits out the pause.
  After Lose() {
    engine::Transform& at = bird().transform();
    at.SetPosition({at.position().x, WorldLayout::FloorTop + 0.25f, 0});
    bird().GetComponent<engine::Rigidbody2D>()->velocity = {0, -2};
    EXPECT_TRUE(FramesUntil([] { return state() != State::Playing; }, 50));
    EXPECT_TRUE(FramesUntil([] { return panel().IsOpen() || bird().IsShowDeathUI || AdvertUp(); }, 60));
    if (AdvertUp()) return After::Interstitial;
    if (bird().IsShowDeathUI) return After::Board;
    return panel().boardExtralife->activeSelf() ? After::LifeOffer : After::VideoOffer;
  }
  // Waits out a continue countdown.
  void BackInPlay() { ASSERT_TRUE(FramesUntil([] { return state() == State::Playing; }, 300)); }
  bool LoadVideo() {
    services.ads.CheckAndPreLoadAds();
    return host.StepUntil([this] { return services.ads.IsRewardedAdLoaded(); });
  }
  // No rewarded video will load for a while.
  static void NoVideos() {
    for (int i = 0; i < 20; ++i) {
      engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Rewarded, engine::ads::LoadOutcome::Fail("none"));
    }
  }
  static void NoInterstitials() {
    for (int i = 0; i < 20; ++i) {
      engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Interstitial, engine::ads::LoadOutcome::Fail("none"));
    }
  }
  static int PlayCounter() { return engine::Settings().GetInt(C::PlayerPrefKeys::FlappyGamePlayedInSession); }

  // Flaps whenever the bird sinks below the next gap, or below its start while there is none, for up to `frames`
  // frames of play.
  void FlyThroughPipes(int frames) {
    for (int frame = 0; frame < frames && state() == State::Playing; ++frame) {
      float target = WorldLayout::BirdStart.y;
      for (const auto& pair : bird().PipeParent->children()) {
        const engine::Vec3 at = pair->transform().position();
        if (at.x > bird().transform().position().x - 0.4f) {
          target = at.y - 0.6f;
          break;
        }
      }
      const auto* body = bird().GetComponent<engine::Rigidbody2D>();
      if (bird().transform().position().y < target && body->velocity.y < 0.5f) {
        Flap();
      } else {
        Frames();
      }
    }
  }
};

}  // namespace MiniGames::FlappyBird
