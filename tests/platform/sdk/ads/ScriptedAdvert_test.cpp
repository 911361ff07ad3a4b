#include <gmock/gmock.h>

#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/UiProbe.h"

namespace engine::ads {
namespace {

// A script closes a test advert as a player would, and cannot reach the game while it is up.
TEST(ScriptedAdvert, ATapOnCloseReachesTheAdvertOverTheGamesOwnClose) {
  HeadlessHost host;
  MakeEventSystem();
  int gameCloses = 0;
  MakeButton(MakeCanvas(nullptr, "Canvas").gameObject(), "Close", Placement::Fill(), nullptr).onClick.Add([&] {
    ++gameCloses;
  });
  MobileAds::Initialize("app");
  InterstitialAd interstitial("unit");
  bool closed = false;
  interstitial.OnClosed.Add([&](const std::string&) { closed = true; });
  interstitial.Load({});
  ASSERT_TRUE(host.StepUntil([&] { return interstitial.IsLoaded(); }));

  interstitial.Show();
  host.Step();
  const auto close = UiProbe::Find("Close");
  ASSERT_TRUE(close);
  EXPECT_THAT(close->path, testing::StartsWith("AdFullScreen/"));
  ASSERT_TRUE(host.TapOn("Close"));
  host.Step();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(AdLayer::Get().fullScreen());
  EXPECT_EQ(gameCloses, 0);

  ASSERT_TRUE(host.TapOn("Close"));
  EXPECT_EQ(gameCloses, 1) << "the game's own, once the advert is gone";
}

}  // namespace
}  // namespace engine::ads
