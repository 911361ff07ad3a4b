#include "platform/sdk/ads/MobileAds.h"

#include <gmock/gmock.h>

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedVideoAd.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/Config.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"

namespace engine::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerInput::Action;

FullScreenPanel* Overlay() { return AdLayer::Get().fullScreen(); }

// Notes all the input that a game could see.
struct InputSpy : Component {
  std::vector<TouchPhase> touches;
  int events = 0, backPresses = 0;

  void Update() override {
    for (const Touch& touch : Input::touches()) touches.push_back(touch.phase);
    events += static_cast<int>(Input::events().size());
    backPresses += Input::GetKeyDown(Key::Back);
  }
};

struct AdsSdk : testing::Test {
  std::vector<std::string> heard;
  HeadlessHost host;
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  InterstitialAd interstitial{"unit"};
  InputSpy& game = GameObject::Create("game").AddComponent<InputSpy>();

  AdsSdk() {
    MobileAds::Initialize("app");
    Listen(video);
    Listen(interstitial);
  }
  void Listen(Ad& ad) {
    const auto note = [this](const char* what) { return [this, what](const std::string&) { heard.push_back(what); }; };
    ad.OnLoaded.Add(note("loaded"));
    ad.OnOpening.Add(note("opening"));
    ad.OnRewarded.Add(note("rewarded"));
    ad.OnLeavingApplication.Add(note("leaving"));
    ad.OnClosed.Add(note("closed"));
    ad.OnFailedToLoad.Add([this](const std::string& message) { heard.push_back("failed: " + message); });
  }
  void LoadBoth() {
    video.Load({}, "unit");
    interstitial.Load({});
    host.Advance(1);
    heard.clear();
  }
};

TEST_F(AdsSdk, ALoadTakesItsRealTimeAndAskingAgainDoesNotPutItOff) {
  Config::Set("ads.load_seconds", "2");
  Config::Set("ads.adapter_class", "SomeAdapter");
  Time::SetTimeScale(0);
  video.Load({}, "unit");
  host.Advance(1.9);
  video.Load({}, "unit");
  EXPECT_FALSE(video.IsLoaded());
  host.Advance(0.2);
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_EQ(video.mediationAdapterClassName(), "SomeAdapter");
  host.Advance(3);
  EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(AdsSdk, EachFormatFillsAtItsOwnRateAndBadIdsNeverDo) {
  Config::Set("ads.load_seconds", "0");
  Config::Set("ads.interstitial_fill_percent", "0");
  Config::Set("ads.rewarded_fill_percent", "25");
  Config::Set("ads.failure_message", "Sold out");
  const auto loadVideo = [this](const char* unit) {
    video.Load({}, unit);
    host.Step(2);
  };
  interstitial.Load({});
  loadVideo("");
  EXPECT_THAT(heard, ElementsAre("failed: Sold out", testing::HasSubstr("unit id")));
  for (int i = 0; i < 400; ++i) loadVideo("unit");
  EXPECT_NEAR(std::ranges::count(heard, "loaded"), 100, 35);

  MobileAds::Initialize("");
  loadVideo("unit");
  EXPECT_THAT(heard.back(), testing::HasSubstr("application id"));
}

TEST_F(AdsSdk, AnAdvertThatIsDestroyedOrDeletedFallsSilent) {
  interstitial.Load({});
  interstitial.Destroy();
  auto deleted = std::make_unique<InterstitialAd>("unit");
  Listen(*deleted);
  deleted->Load({});
  host.Advance(1);
  deleted->Show();
  deleted.reset();
  host.Press(Key::Back);
  host.Step();
  EXPECT_THAT(heard, ElementsAre("loaded"));
  EXPECT_FALSE(Overlay());
}

TEST_F(AdsSdk, AVideoPaysOnceForRealTimeWatchedAndOutlivesSceneLoads) {
  LoadBoth();
  Time::SetTimeScale(0);
  video.Show();
  EXPECT_THAT(heard, IsEmpty());
  SceneLoader::Register("Other", [] {});
  SceneLoader::LoadNow("Other", LoadMode::Single);

  host.engine().SetPaused(true);
  host.Advance(6);
  host.engine().SetPaused(false);
  host.Step(1, std::chrono::minutes(1));
  host.Advance(4.5);
  EXPECT_THAT(heard, ElementsAre("opening"));
  host.Advance(10);
  ASSERT_TRUE(Overlay());
  host.Tap(Overlay()->linkButtonRect().center());
  host.Tap(Overlay()->closeButtonRect().center());
  host.Step();
  EXPECT_THAT(heard, ElementsAre("opening", "rewarded", "leaving", "closed"));
}

// What a game does that must stand still behind a full-screen advert.
struct GameClock : Component {
  int updates = 0, taskSteps = 0;
  std::vector<bool> pauses;
  float tweened = 0;

  void Update() override { ++updates; }
  void OnApplicationPause(bool isPaused) override { pauses.push_back(isPaused); }
  Task Count() {
    for (;;) {
      co_await WaitForSecondsRealtime(0.1f);
      ++taskSteps;
    }
  }
};

TEST_F(AdsSdk, AFullScreenAdvertStopsTheGameAsAnotherApplicationWouldAndItsCloseResumesIt) {
  auto& clock = GameObject::Create("clock").AddComponent<GameClock>();
  clock.StartCoroutine(clock.Count());
  Tweens::To(
      clock, [&clock] { return clock.tweened; }, [&clock](float value) { clock.tweened = value; }, 10.0f, 10)
      .SetClock(Clock::Real)
      .SetEase(Ease::Linear);
  LoadBoth();
  const int updates = clock.updates, taskSteps = clock.taskSteps;
  const float gameTime = Time::time(), tweened = clock.tweened;
  video.Show();
  EXPECT_TRUE(host.engine().isCovered());
  EXPECT_THAT(clock.pauses, ElementsAre(true));

  host.Advance(6);
  EXPECT_EQ(clock.updates, updates);
  EXPECT_EQ(clock.taskSteps, taskSteps);
  EXPECT_EQ(clock.tweened, tweened);
  EXPECT_EQ(Time::time(), gameTime);
  EXPECT_TRUE(Overlay()->isRewardEarned());  // the advert alone went on
  EXPECT_THAT(heard, ElementsAre("opening", "rewarded"));

  host.Tap(Overlay()->closeButtonRect().center());
  EXPECT_FALSE(host.engine().isCovered());
  EXPECT_THAT(clock.pauses, ElementsAre(true, false));
  host.Advance(1);
  EXPECT_GT(clock.updates, updates + 50);
  EXPECT_GT(clock.taskSteps, taskSteps);
  EXPECT_GT(Time::time(), gameTime + 0.9f);
}

TEST_F(AdsSdk, TheOverlayTakesThePointerAwayFromTheGame) {
  LoadBoth();
  host.Pointer(Action::Down, {100, 100});
  interstitial.Show();
  const Vec2 close = Overlay()->closeButtonRect().center();
  host.Pointer(Action::Up, close);
  host.Tap({100, 100});
  host.Drag({100, 100}, close);
  ASSERT_TRUE(Overlay());
  host.Tap(close);
  host.Step();
  EXPECT_FALSE(Overlay());
  EXPECT_THAT(game.touches, ElementsAre(TouchPhase::Began, TouchPhase::Canceled));

  host.Tap(close);
  EXPECT_EQ(game.touches.back(), TouchPhase::Ended);
}

TEST_F(AdsSdk, EachBackPressClosesOneAdvertAndNeverReachesTheGameEvenWhenHeld) {
  LoadBoth();
  interstitial.Show();
  video.Show();
  for (const bool anotherWaits : {true, false}) {
    for (const bool down : {true, true, true, false}) {
      Input::Push(KeyInput{Key::Back, down});
      host.Step();
    }
    EXPECT_EQ(Overlay() != nullptr, anotherWaits);
  }
  EXPECT_THAT(heard, ElementsAre("opening", "closed", "opening", "closed"));
  EXPECT_EQ(game.events, 0);

  host.Press(Key::Back);
  EXPECT_EQ(game.backPresses, 1);
}

TEST_F(AdsSdk, TheBannerIsDrawnOverTheGameAndTheOverlayOverBoth) {
  BannerView banner("unit", AdSize::Banner(), AdDock::Top);
  banner.Load({});
  LoadBoth();
  Canvas& popup = MakeCanvas(nullptr, "popup", 32767);
  popup.sortingLayer = 100;
  MakeImage(popup.gameObject(), "red", Placement::Fill(), nullptr, Color::Hex(0xff0000));
  const Vec2 inside = banner.screenRect().min() + Vec2{2, 2}, outside = inside - Vec2{4, 4};

  SoftwareDisplay display;
  EXPECT_NE(display.Draw().Pixel(inside), 0xff0000u);
  EXPECT_EQ(display.Pixel(outside), 0xff0000u);
  interstitial.Show();
  EXPECT_NE(display.Draw().Pixel(outside), 0xff0000u);
  EXPECT_EQ(display.Pixel(inside), display.Pixel(outside));
  host.Press(Key::Back);
  EXPECT_EQ(display.Draw().Pixel(outside), 0xff0000u);
}

TEST_F(AdsSdk, ABannerTakesOnlyTheTapsOnItAndOnlyWhileShown) {
  BannerView banner("unit", AdSize::Banner(), AdDock::Bottom);
  Listen(banner);
  banner.Load({});
  host.Advance(1);
  const Vec2 inside = banner.screenRect().center();
  host.Tap(inside);
  host.Step();
  EXPECT_EQ(game.events, 0);

  host.Drag({270, 500}, inside);
  EXPECT_EQ(game.touches.back(), TouchPhase::Ended);
  banner.Hide();
  game.events = 0;
  host.Tap(inside);
  host.Step();
  EXPECT_EQ(game.events, 2);
  EXPECT_THAT(heard, ElementsAre("loaded", "leaving"));
}

}  // namespace
}  // namespace engine::ads
