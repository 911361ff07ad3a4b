/*
 * Plays one fixed session against a headless hub and checks what it leaves behind. The fixture
 * seeds the random source, starts the hub from a JSON profile and registers the scenes before any
 * is opened. Taps then drive the screens, and the results are read back from the saved profile,
 * the album's picture files and the analytics log. The order matters, because the spin's prize is
 * carried into the balances expected at the end.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/utils/XRandom.h"
#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/shop/ShopController.h"
#include "hub/wallpapers/SpecialSticker.h"
#include "hub/wallpapers/WallpaperPack.h"
#include "platform/render/Texture.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

// The lucky draw and the shop as a player goes through them: a spin for a video, then three purchases and one
// refused for want of gold fish.
namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::HasSubstr;
using Screens = Qx::SceneManager;

struct ShopPlayThrough : testing::Test {
  ShopPlayThrough() {
    // Seeded ahead of the hub's start, so that the draw can repeat from run to run.
    Utils::XRandom::Seed(2026);
    // The silver is exactly the price of one extra life; the gold covers a doubler at 4 and a pack
    // at 40, with 1 left over.
    StartHub(host, R"({"TutorialStep":3,"Silver":2000,"Gold":45})");
    SceneLoader::Register(C::Scenes::LuckyDraw, LuckyDrawController::Build);
    SceneLoader::Register(C::Scenes::Shop, ShopController::Build);
    SceneLoader::Register(C::Scenes::WallpaperPack, WallpaperPack::Build);
    SceneLoader::Register(C::Scenes::SpecialSticker, SpecialSticker::Build);
    SceneLoader::Register(C::Scenes::Popups::ReceiveReward, Popups::ReceiveReward::Build);
    SceneLoader::Register(C::Scenes::Popups::MessageBox, Popups::MessageBox::Build);
    RegisterStandIns({C::Scenes::Playground});
  }
  // Taps what a player would see by that name or text, and lets the screens settle.
  void Tap(std::string_view target) {
    // A failed assertion leaves this helper but not the test that called it, so the taps after it
    // still run.
    ASSERT_TRUE(host.WaitFor(target)) << target;
    ASSERT_TRUE(host.TapOn(target)) << target;
    SettleScreens(host);
  }
  static std::string TopName() { return Screens::Top()->SceneName(); }
  static std::string BoxTitle() {
    // The cast gives null when the top screen is no message box, so a wait can poll this while
    // other screens are up.
    auto* box = dynamic_cast<Popups::MessageBox*>(Screens::Top());
    return box ? box->Title->Value() : "";
  }

  HeadlessHost host;
};

TEST_F(ShopPlayThrough, ASpinForAVideoThenThreePurchasesAndOneRefused) {
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  OpenScene(host, C::Scenes::Playground);
  // The playground's lucky-draw button opens it so.
  Screens::View(C::Scenes::LuckyDraw, true, true);
  SettleScreens(host);
  Tap("Watch");
  ASSERT_NE(ads::AdLayer::Get().fullScreen(), nullptr) << "the stand-in video is up";
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  auto& wheel = *GameObject::FindInWorld(C::Scenes::LuckyDraw)->GetComponent<LuckyDrawController>();
  ASSERT_NE(wheel.LuckySlot(), nullptr);
  // Copied, since the slot belongs to a screen that is closed long before these values are
  // compared.
  const std::string prize = wheel.LuckySlot()->Id;
  const int value = wheel.LuckySlot()->Value;
  // The wheel has to finish its spin before the reward popup appears, hence a limit of 540 in
  // place of the default.
  ASSERT_TRUE(host.WaitFor("Collect", 9 * 60));
  EXPECT_EQ(TopName(), C::Scenes::Popups::ReceiveReward);
  Tap("Collect");
  Tap("CloseBtn");
  EXPECT_EQ(TopName(), C::Scenes::Playground);

  // Opened from the playground's shop button.
  Screens::View(C::Scenes::Shop, true, true);
  SettleScreens(host);
  Tap("shop_07");
  Tap("Collect");
  host.Advance(2);  // the heart lands
  Tap("shop_03");
  Tap("Collect");
  Tap("wallpaper_pack_02");
  // The box comes once the pack's pictures are saved, which may take longer than the screens need
  // to settle.
  ASSERT_TRUE(host.StepUntil([] { return BoxTitle() == "Purchased"; }, 120));
  Tap("OK");
  // The gold is now 45 - 4 - 40 = 1 plus any gold won, which must still be short of the sticker's
  // price of 40.
  Tap("shop_06");
  EXPECT_EQ(BoxTitle(), "Not Enough Fishes");
  Tap("Close");
  Tap("CloseBt");
  EXPECT_EQ(TopName(), C::Scenes::Playground);
  host.Advance(31);  // the profile's delayed save

  // The ids end in three digits, so string order matches number order and the first comparison
  // takes in those up to 004.
  const bool silverPrize = prize <= "luckydraw004", goldPrize = prize == "luckydraw007";
  const bool lifePrize = prize == "luckydraw005" || prize == "luckydraw008", doublerPrize = prize == "luckydraw006";
  const auto saved = nlohmann::json::parse(ReadProfile());
  // The purchase used up all 2000 silver, so a silver prize of 100 would be saved as 100, and any
  // other kind of prize leaves 0.
  EXPECT_EQ(saved.at("Silver"), silverPrize ? value : 0);
  EXPECT_EQ(saved.at("Gold"), 1 + (goldPrize ? value : 0));
  EXPECT_EQ(saved.at("ExtraLife"), 1 + (lifePrize ? value : 0));
  EXPECT_EQ(saved.at("DoubleCoin"), 1 + (doublerPrize ? value : 0));
  EXPECT_EQ(saved.at("WallpaperPacks"), nlohmann::json::array({"wallpaper_pack_02"}));
  EXPECT_EQ(saved.at("IsBuySpecialSticker"), false);
  EXPECT_NE(saved.at("LastTimeSpinLuckyDraw"), "0001-01-01T00:00:00");

  for (const char* name : {"w_05.jpg", "w_06.jpg", "w_07.jpg", "w_08.jpg"}) {
    const auto file = host.dataFolder() / "Pictures" / "Kivo" / name;
    ASSERT_TRUE(std::filesystem::exists(file)) << name;
    const auto picture = Texture::Decode(Files::Read(file));
    EXPECT_EQ(picture->width(), 1242) << name;
    EXPECT_EQ(picture->height(), 2688) << name;
  }

  const auto events = AnalyticsEvents();
  // The refused sticker is listed too: its tap is logged although nothing is bought, while its
  // spend event must be missing below.
  for (const char* tap : {"btn_extra_life_silver_shop", "btn_double_coin_shop", "btn_wallpaper_gold_shop",
                          "btn_sticker_gold_shop"})
    EXPECT_THAT(events, Contains(testing::AllOf(testing::StartsWith("BUTTON_TAP("), HasSubstr(tap)))) << tap;
  EXPECT_THAT(events, Contains(testing::AllOf(testing::StartsWith("RESOURCE_SPEND("), HasSubstr("buy_extra_life_shop"))));
  EXPECT_THAT(events, Contains(testing::AllOf(testing::StartsWith("RESOURCE_SPEND("), HasSubstr("buy_double_fishes_shop"))));
  EXPECT_THAT(events, Contains(testing::AllOf(testing::StartsWith("RESOURCE_SPEND("), HasSubstr("buy_wallpaper_shop"))));
  EXPECT_THAT(events, testing::Not(Contains(HasSubstr("buy_special_sticker_shop"))));
  // Fish won on the wheel must be logged as earned; for a life or a doubler nothing is asserted
  // about that event.
  if (silverPrize || goldPrize) {
    EXPECT_THAT(events, Contains(testing::AllOf(testing::StartsWith("RESOURCE_EARN("), HasSubstr("lucky_draw"))));
  }
}

}  // namespace
}  // namespace Scenes
