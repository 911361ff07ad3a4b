/*
 * Checks the relay that shows a rewarded video and turns its events into one of three callbacks:
 * paid, failed or no advert. Most tests script the steps of the show, move the host on and compare
 * the recorded outcomes. The relay reports from its own update, so an outcome needs a host step
 * after the close.
 */
#include <gmock/gmock.h>

#include "platform/scene/SceneLoader.h"
#include "platform/settings/Config.h"
#include "tests/support/AdsTestKit.h"

namespace {

using namespace engine;
using namespace engine::ads;
using testing::ElementsAre;
using testing::IsEmpty;
using Utils::AdsRewardHelper;
using enum ShowStep;

int VideoLoads() { return AdScript::CountCalls(AdFormat::Rewarded, AdCall::Kind::Load); }

struct RewardRelay : testing::Test {
  // Declared before the host so that it is destroyed after it; the callbacks write here.
  std::vector<std::string> outcomes;
  HeadlessHost host;
  Framework::Interface::Ads::IAdsService& ads = AdsTestKit::Install(host);
  AdsRewardHelper& relay = *AdsRewardHelper::Instance();
  Component& screen = GameObject::Create("screen").AddComponent<Component>();

  RewardRelay() {
    // Each callback is paired with the component that owns it and is dropped once that component
    // is gone.
    relay.OnWatchAdsSuccess = {&screen, [this] { outcomes.push_back("paid"); }};
    relay.OnWatchAdsFailed = {&screen, [this] { outcomes.push_back("failed"); }};
    relay.OnNoAds = {&screen, [this] { outcomes.push_back("no ads"); }};
  }
  void TearDown() override { EXPECT_THAT(host.log().Errors(), IsEmpty()); }

  void Show(std::vector<ShowStep> steps) {
    // A failed ASSERT leaves this function only, not the calling test. The calls are cleared after
    // preloading, so VideoLoads() counts from the show onwards.
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
    AdScript::QueueShow(AdFormat::Rewarded, std::move(steps));
    AdScript::ClearCalls();
    relay.ShowVideoAds();
  }
};

TEST_F(RewardRelay, OneOutcomeComesInTheUpdateAfterTheCloseAndTheNextVideoIsAskedFor) {
  ads.AddRewardedAdClosedEvent([this](const std::string&) { outcomes.push_back("closed"); });
  // A reward counts only if it comes before the close, so {Close, Reward} fails.
  const std::pair<std::vector<ShowStep>, const char*> cases[] = {
      {{Reward, Close}, "paid"}, {{Close}, "failed"}, {{Close, Reward}, "failed"}, {{Click, Reward, Close}, "paid"}};
  for (const auto& [steps, expected] : cases) {
    outcomes.clear();
    Show(steps);
    // With the relay disabled its update does not run, which separates the service's close event
    // from the relay's outcome.
    relay.SetEnabled(false);
    host.Step();
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    relay.SetEnabled(true);
    host.Step();
    EXPECT_THAT(outcomes, ElementsAre("closed", expected));
    host.Advance(1);
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(VideoLoads(), 1);
  }
}

TEST_F(RewardRelay, AVideoThatNeverClosedLeavesNeitherItsRewardNorItsHandlersToTheNext) {
  Show({Reward});
  host.Advance(1);
  EXPECT_THAT(outcomes, IsEmpty());

  Show({Close});
  host.Advance(1);
  EXPECT_THAT(outcomes, ElementsAre("failed"));
  EXPECT_EQ(VideoLoads(), 1);

  // Shown through the service and not the relay: a handler left over from the earlier shows would
  // add "paid" here.
  AdScript::QueueShow(AdFormat::Rewarded, {Reward, Close});
  ads.ShowRewardedAd();
  host.Advance(1);
  EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(RewardRelay, TheFirstRelayOutlivesScenesButTheCallbacksOfTheirScreensDoNot) {
  // A second relay removes itself, leaving Instance() as it was.
  const Handle<GameObject> second = &GameObject::Create("second");
  second->AddComponent<AdsRewardHelper>();
  host.Step();
  EXPECT_FALSE(second);

  Show({Reward, Close});
  SceneLoader::Register("Other", [] {});
  // Single mode destroys the old scene and `screen` with it, while the relay lives on.
  SceneLoader::LoadNow("Other", LoadMode::Single);
  host.Step();
  ASSERT_EQ(AdsRewardHelper::Instance(), &relay);
  relay.ShowVideoAds();
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(RewardRelay, WithFullFillAVideoWatchedOnTheOverlayPaysAndOneClosedEarlyDoesNot) {
  Config::Set("ads.rewarded_fill_percent", "100");
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  relay.ShowVideoAds();
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  EXPECT_THAT(outcomes, ElementsAre("paid"));

  host.Advance(1);
  relay.ShowVideoAds();
  // 4.8 seconds is too short to earn the reward.
  host.Advance(4.8);
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  host.Advance(1);
  EXPECT_THAT(outcomes, ElementsAre("paid", "failed"));
}

TEST_F(RewardRelay, WithNoFillTheNoAdvertPathRunsAtOnceAndNothingIsPaid) {
  Config::Set("ads.rewarded_fill_percent", "0");
  EXPECT_FALSE(AdsTestKit::PreLoad(host));
  AdScript::ClearCalls();

  relay.ShowVideoAds();
  // No host step has run since the call, so this callback comes from inside ShowVideoAds().
  EXPECT_THAT(outcomes, ElementsAre("no ads"));
  EXPECT_EQ(VideoLoads(), 1);
  host.Advance(10);
  EXPECT_FALSE(AdLayer::Get().fullScreen());
  EXPECT_THAT(outcomes, ElementsAre("no ads"));
}

}  // namespace
