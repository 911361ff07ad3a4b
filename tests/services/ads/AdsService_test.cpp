/*
 * Drives the adverts service through its public interface: which ids it uses, when it loads, shows
 * and reloads, and which handlers hear about it. Load and show results are queued in the scripted
 * SDK first, then host time is advanced so that they happen. Settings outlive a host restart,
 * which is how ids received in one run serve the next.
 */
#include <gmock/gmock.h>

#include "platform/assets/AssetStore.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/AdsTestKit.h"

namespace {

using namespace engine;
using namespace engine::ads;
using namespace Framework::Interface::Ads;
using Framework::Model::Ads::AdConfigurationData;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdCall::Kind;

constexpr const char* StoredKey = "AdConfigurationKey";

int Loads(AdFormat format) { return AdScript::CountCalls(format, Kind::Load); }
// Null while no banner is on the screen, so the tests use it as a visibility check.
BannerPanel* Banner() { return AdLayer::Get().banner(); }

struct AdsServiceTest : testing::Test {
  std::vector<std::string> heard;
  HeadlessHost host;
  IAdsService& ads = AdsTestKit::Install(host);

  // One second is enough for a pending load to complete or fail.
  void FinishLoads() { host.Advance(1); }
};

// Uses no fixture, because the fixture installs the service at construction and these settings
// have to be in place before that.
TEST(AdsServiceStart, TakesItsIdsFromTheSettingsAndInitialisesOnce) {
  HeadlessHost host;
  Config::Set("ads.app_id", "my-app");
  Config::Set("ads.test_devices", "d1,d2");
  // A service that was never initialised refuses to load.
  EXPECT_THROW(Framework::Service::Ads::AdsService().LoadBanner(), InvalidStateError);
  IAdsService& ads = AdsTestKit::Install(host);
  // Running Initialize() again ends at once and sends nothing, so the SDK has seen a single call.
  // The relay merely serves as a component that can run the coroutine.
  EXPECT_FALSE(Utils::AdsRewardHelper::Instance()->StartCoroutine(ads.Initialize()).IsRunning());
  ASSERT_EQ(AdScript::calls().size(), 1u);
  EXPECT_EQ(AdScript::calls().front().id, "my-app");

  ads.LoadInterstitial();
  // The simulator is put ahead of the devices from the comma-separated setting.
  EXPECT_THAT(AdScript::calls().back().request.testDevices, ElementsAre(AdRequest::TestDeviceSimulator, "d1", "d2"));
}

TEST_F(AdsServiceTest, TheBuiltInConfigurationHoldsOnlyWhileNothingIsStored) {
  EXPECT_NE(ads.GetConfiguration().Admob_Rewarded_AUID, "");
  // A stored "{}" still counts as stored: it hides the built-in ids and leaves all three empty.
  // The configuration is read again on each call, so changes show at once.
  Settings().SetString(StoredKey, "{}");
  EXPECT_EQ(ads.GetConfiguration(), AdConfigurationData());
  Settings().DeleteKey(StoredKey);
  // With neither a stored text nor the asset, the result is empty ids and not an error.
  AssetStore::Override("Ads/androidAdConfigurationData.json", std::nullopt);
  EXPECT_EQ(ads.GetConfiguration(), AdConfigurationData());
}

TEST_F(AdsServiceTest, RemoteIdsMergeFieldByFieldAndServeTheNextLoadAndTheNextRun) {
  AdConfigurationData expected = ads.GetConfiguration();
  // An update without any id writes nothing, so the built-in configuration stays in force.
  ads.OnUpdateData({});
  EXPECT_FALSE(Settings().HasKey(StoredKey));

  // Empty fields mean "no change". Each update brings one id, and the second must keep what the
  // first stored; the rewarded id stays the built-in one.
  ads.OnUpdateData({"", "remote-i", ""});
  ads.OnUpdateData({"remote-b", "", ""});
  expected.Admob_Interstitial_AUID = "remote-i";
  expected.Admob_Banner_AUID = "remote-b";
  EXPECT_EQ(Settings().GetString(StoredKey), expected.ToJsonString());
  ads.LoadInterstitial();
  EXPECT_EQ(AdScript::calls().back().id, "remote-i");

  host.Restart();
  // The restart ends the old run, so the service is installed anew and used through the returned
  // reference, not through `ads`.
  AdsTestKit::Install(host).LoadBanner();
  EXPECT_EQ(AdScript::calls().back().id, "remote-b");
}

TEST_F(AdsServiceTest, WithTheGateClosedAdvertsLoadButTheBannerStaysHidden) {
  ads.SetAutoLoadAndShowBanner(false);
  ads.LoadBanner();
  ads.CheckAndPreLoadAds();
  // Looks at every frame, so that a banner flashing up for a moment is caught too.
  for (int frame = 0; frame < 60; ++frame) {
    host.Step();
    ASSERT_FALSE(Banner());
  }
  EXPECT_TRUE(ads.IsInterstitialLoaded() && ads.IsRewardedAdLoaded());
  // The gate governs automatic showing only; an explicit call still shows the loaded banner.
  ads.ShowBanner();
  EXPECT_TRUE(Banner());

  AdScript::ClearCalls();
  // Both full-screen adverts are loaded and waiting, so there is nothing to ask for.
  ads.CheckAndPreLoadAds();
  EXPECT_THAT(AdScript::calls(), IsEmpty());
}

TEST_F(AdsServiceTest, WithTheGateOpenTheBannerShowsWhenEachLoadCompletes) {
  ads.SetAutoLoadAndShowBanner(true);
  // Opening a gate that is already open must not start a second load.
  ads.SetAutoLoadAndShowBanner(true);
  EXPECT_EQ(Loads(AdFormat::Banner), 1);
  FinishLoads();
  ASSERT_TRUE(Banner());
  // y counts from the bottom, so 885 + 75 = 960 is the upper edge: the default position is the
  // top.
  EXPECT_EQ(Banner()->screenRect(), (Rect{0, 885, 540, 75}));

  // Reloading takes the banner off the screen until the new load completes, but keeps the same SDK
  // banner, hence one Create.
  ads.LoadBanner();
  EXPECT_FALSE(Banner());
  FinishLoads();
  EXPECT_TRUE(Banner());
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Banner, Kind::Create), 1);

  ads.LoadBanner(IAdPosition::Bottom);
  FinishLoads();
  // Closing the gate does not hide a banner already shown; that takes HideBanner().
  ads.SetAutoLoadAndShowBanner(false);
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->screenRect().y, 0);
  ads.HideBanner();
  EXPECT_FALSE(Banner());
}

TEST_F(AdsServiceTest, ShowingWhatIsNotLoadedLoadsItAndAFailureIsNotRetried) {
  AdScript::QueueLoad(AdFormat::Interstitial, LoadOutcome::Fail("none"));
  AdScript::QueueLoad(AdFormat::Rewarded, LoadOutcome::Fail("none"));
  host.log().Clear();
  ads.ShowInterstitial();
  ads.ShowRewardedAd();
  // Long enough for a retry to show up in the load counts below.
  host.Advance(40);

  EXPECT_THAT(host.log().Lines(LogLevel::Info),
              ElementsAre("can not show, now force load interstitial", "can not show, now force load rewarded ad"));
  EXPECT_FALSE(AdLayer::Get().fullScreen());
  EXPECT_EQ(Loads(AdFormat::Interstitial), 1);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 1);
}

TEST_F(AdsServiceTest, AnInterstitialReloadsAfterItsCloseHandlersButAVideoDoesNot) {
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  ads.ShowInterstitial();
  int loadsAtClose = 0;
  // Records the load count as seen from inside the close handler. It is still 1 there and 2
  // afterwards, so handlers run before the reload begins.
  ads.AddInterstitialCloseEvent([&](const std::string&) { loadsAtClose = Loads(AdFormat::Interstitial); });
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  EXPECT_EQ(loadsAtClose, 1);
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);

  ads.ShowRewardedAd();
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  FinishLoads();
  EXPECT_TRUE(ads.IsInterstitialLoaded());
  // The service leaves asking for the next video to its caller.
  EXPECT_FALSE(ads.IsRewardedAdLoaded());
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(AdsServiceTest, EachSdkEventReachesItsOwnListUntilTheHandlerIsRemoved) {
// Builds the name and both member pointers from one token, so an entry cannot pair one event's add
// with another's remove.
#define AD_EVENT(name) \
  { #name, &IAdsService::Add##name##Event, &IAdsService::Remove##name##Event }
  const struct {
    // Listed in the order in which causeThemInOrder raises the events, because the expected list
    // is built by walking this array.
    std::string name;
    void (IAdsService::*add)(AdHandler);
    void (IAdsService::*remove)(const AdHandler&);
  } events[] = {AD_EVENT(BannerLoadFailed),         AD_EVENT(InterstitialLoadFailed),
                AD_EVENT(RewardedAdLoadFailed),     AD_EVENT(BannerLoaded),
                AD_EVENT(InterstitialLoaded),       AD_EVENT(RewardedAdLoaded),
                AD_EVENT(BannerLeaveApp),           AD_EVENT(InterstitialShowing),
                AD_EVENT(InterstitialLeaveApp),     AD_EVENT(InterstitialClose),
                AD_EVENT(RewardedAdShowing),        AD_EVENT(RewardLeaveApp),
                AD_EVENT(RewardedAdReceivedReward), AD_EVENT(RewardedAdClosed)};
#undef AD_EVENT
  const auto causeThemInOrder = [&] {
    // The first round makes the three loads fail and the second fills them, which leaves all three
    // formats ready to show.
    for (const LoadOutcome& outcome : {LoadOutcome::Fail("message"), LoadOutcome::Fill("adapter")}) {
      for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        AdScript::QueueLoad(format, outcome);
      }
      ads.LoadBanner();
      ads.CheckAndPreLoadAds();
      FinishLoads();
    }
    AdScript::QueueShow(AdFormat::Banner, {ShowStep::Click});
    AdScript::QueueShow(AdFormat::Interstitial, {ShowStep::Click, ShowStep::Close});
    AdScript::QueueShow(AdFormat::Rewarded, {ShowStep::Click, ShowStep::Reward, ShowStep::Close});
    ads.ShowBanner();
    ads.ShowInterstitial();
    ads.ShowRewardedAd();
    host.Step();
  };

  std::vector<AdHandler> handlers;
  std::vector<std::string> expected;
  for (const auto& event : events) {
    // `event` refers to an element of the array, which outlives the loop, so the handler can keep
    // using it.
    handlers.emplace_back([&](const std::string& payload) { heard.push_back(event.name + " " + payload); });
    (ads.*event.add)(handlers.back());
    // Failure events carry the error message, the others the adapter name.
    expected.push_back(event.name + (event.name.ends_with("Failed") ? " message" : " adapter"));
  }
  causeThemInOrder();
  EXPECT_EQ(heard, expected);

  for (std::size_t i = 0; i < handlers.size(); ++i) (ads.*events[i].remove)(handlers[i]);
  // The same events happen again with no handler left, so the list must not grow.
  causeThemInOrder();
  EXPECT_EQ(heard, expected);
}

}  // namespace
