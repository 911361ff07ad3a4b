/*
 * Checks when the ad factory hands back the adapter it already holds and when it makes another,
 * and where banners end up on the screen. A headless host moves time by hand, and results are read
 * from the scripted SDK's call list or from the advert layer. Builds go through static functions,
 * so within a test each one depends on those before it.
 */
#include "services/ads/AdFactory.h"

#include <gmock/gmock.h>

#include "platform/device/Screen.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"
#include "services/ads/adapters/AdmobBannerAd.h"

namespace {

using namespace engine;
using namespace engine::ads;
using namespace Framework::Service::Ads;
using Kind = AdCall::Kind;

struct AdFactoryTest : testing::Test {
  HeadlessHost host;
  const IAdRequest request = IAdRequest::Builder().Build();

  AdFactoryTest() { MobileAds::Initialize("app"); }

  Rect DrawnRect(IAdSize size, IAdPosition position) {
    AdmobBannerAd banner;
    banner.Create("unit", size, position, "", {}, {}, {});
    banner.Load(request);
    host.Advance(1);
    // The rectangle is copied out before the local banner is destroyed; with nothing drawn the
    // result is an empty Rect.
    return AdLayer::Get().banner() ? AdLayer::Get().banner()->screenRect() : Rect{};
  }
};

// Widths are pixels * 160 / dpi: 1440 * 160 / 560 = 411.4 gives 411. Heights do not follow the
// width: 411 gets 50, 432 gets 90, 800 gets 50.
TEST_F(AdFactoryTest, CustomBannerSizeFollowsTheScreen) {
  const struct {
    int width, height;
    float dpi;
    AdSize expected;
  } cases[] = {{1080, 1920, 480, {360, 50}}, {1440, 2960, 560, {411, 50}}, {1536, 2048, 320, {768, 90}},
               {480, 800, 240, {320, 32}},   {1080, 2000, 400, {432, 90}}, {300, 500, 60, {800, 50}}};
  for (const auto& c : cases) {
    Screen::SetMetrics(c.width, c.height, c.dpi);
    EXPECT_EQ(AdmobBannerAd::calculateAdSize(0), c.expected) << c.width << "x" << c.height;
  }
}

TEST_F(AdFactoryTest, BannersAreDrawnWhereTheirSizeAndPositionSay) {
  Screen::SetMetrics(1080, 1920, 480);
  // One unit is 480 / 160 = 3 pixels and y counts from the bottom, so a top banner 50 units high
  // starts at 1920 - 150 = 1770.
  EXPECT_EQ(DrawnRect(IAdSize::Custom, IAdPosition::Top), (Rect{0, 1770, 1080, 150}));
  EXPECT_EQ(DrawnRect(IAdSize::Banner, IAdPosition::Bottom), (Rect{60, 0, 960, 150}));
  EXPECT_EQ(DrawnRect(IAdSize::SmartBanner, IAdPosition::Bottom), (Rect{0, 0, 1080, 150}));
  // The offset counts from the top: 1920 - 585 * 3 - 150 = 15.
  EXPECT_EQ(DrawnRect(IAdSize::Custom, IAdPosition::Custom), (Rect{0, 15, 1080, 150}));  // offset (0, 585)
  Settings().SetInt("padding_banner_Y_value", 300);
  EXPECT_EQ(DrawnRect(IAdSize::MediumRectangle, IAdPosition::Custom), (Rect{90, 300, 900, 750}));
}

TEST_F(AdFactoryTest, ABannerIsReplacedOnlyWhenUnitSizeOrPositionChanges) {
  const auto build = [](const char* unit, IAdSize size, IAdPosition position, IAdType type = IAdType::Admob) {
    return AdFactory::BuildBanner(type, unit, size, position, true);
  };
  // The Vungle type builds no banner: it gives null here, and below it returns the current banner
  // whatever the unit and size.
  EXPECT_FALSE(build("a", IAdSize::Custom, IAdPosition::Top, IAdType::Vungle));
  const auto first = build("a", IAdSize::Custom, IAdPosition::Top);
  EXPECT_EQ(build("a", IAdSize::Custom, IAdPosition::Top), first);
  EXPECT_EQ(build("b", IAdSize::Banner, IAdPosition::Bottom, IAdType::Vungle), first);
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Banner, Kind::Create), 1);

  // Each call changes one thing: position, size, then unit. That makes 1 + 3 creations but 3
  // destructions, since the last banner stays.
  build("a", IAdSize::Custom, IAdPosition::Bottom);
  build("a", IAdSize::Banner, IAdPosition::Bottom);
  build("b", IAdSize::Banner, IAdPosition::Bottom);
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Banner, Kind::Create), 4);
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Banner, Kind::Destroy), 3);
}

TEST_F(AdFactoryTest, AnInterstitialAdapterServesAgainOnlyWhileLoadedAndUnshown) {
  const auto build = [](const char* unit) { return AdFactory::BuildInterstitial(IAdType::Admob, unit, true); };
  const auto unloaded = build("a");
  const auto adapter = build("a");
  EXPECT_NE(adapter, unloaded);
  // Building creates nothing in the SDK; each Load does, so the count equals the number of loads.
  for (int load = 1; load <= 2; ++load) {
    adapter->Load(request);
    host.Advance(1);
    EXPECT_EQ(build("a"), adapter);
    EXPECT_EQ(AdScript::CountCalls(AdFormat::Interstitial, Kind::Create), load);
  }

  adapter->Show();
  host.Step();
  EXPECT_TRUE(adapter->IsShowed());
  const auto next = build("a");
  EXPECT_NE(next, adapter);

  next->Load(request);
  host.Advance(1);
  // Asking for another unit also unloads the adapter held for the old one.
  EXPECT_NE(build("b"), next);
  EXPECT_FALSE(next->IsLoaded());
}

TEST_F(AdFactoryTest, TheSharedVideoReportsOnceHoweverManyAdaptersCameAndWent) {
  int loaded = 0;
  // Handlers attached once per adapter would push the count above 1.
  AdFactory::configureRewardedAdEvents([&](const std::string&) { ++loaded; }, {}, {}, {}, {}, {});
  AdFactory::BuildRewardedAd(IAdType::Admob, "a", true);
  AdFactory::BuildRewardedAd(IAdType::Admob, "a", true);
  const auto third = AdFactory::BuildRewardedAd(IAdType::Admob, "b", true);
  third->Load(request);
  host.Advance(1);

  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(third->IsLoaded());
  EXPECT_EQ(AdScript::calls().back().id, "b");
  EXPECT_EQ(AdFactory::BuildRewardedAd(IAdType::Admob, "b", true), third);
}

}  // namespace
