#include "hub/shop/ShopController.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/utils/XRandom.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/wallpapers/SpecialSticker.h"
#include "hub/wallpapers/WallpaperPack.h"
#include "platform/device/Device.h"
#include "platform/render/Texture.h"
#include "platform/sdk/ads/AdScript.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"
#include "tests/support/ShownEffects.h"

namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Screens = Qx::SceneManager;

struct Shop : testing::Test {
  // Has to run before the other helpers, since it creates the shop they look up. It can follow a
  // restart of the host within one test.
  void Start(const std::string& profile) {
    StartHub(host, profile);
    SceneLoader::Register(C::Scenes::Shop, ShopController::Build);
    SceneLoader::Register(C::Scenes::WallpaperPack, WallpaperPack::Build);
    SceneLoader::Register(C::Scenes::SpecialSticker, SpecialSticker::Build);
    SceneLoader::Register(C::Scenes::Popups::ReceiveReward, Popups::ReceiveReward::Build);
    SceneLoader::Register(C::Scenes::Popups::MessageBox, Popups::MessageBox::Build);
    RegisterStandIns({C::Scenes::Home});
    OpenScene(host, C::Scenes::Home);
    Screens::View(C::Scenes::Shop, true, true);
    SettleScreens(host);
    // Taken last, so that events logged while the hub and the shop open are left out of the
    // counts.
    eventsAtStart = AnalyticsEvents().size();
  }
  // Looked up afresh on each call, because a restart replaces the controller and a stored
  // reference would dangle.
  static ShopController& Screen() { return *GameObject::FindInWorld(C::Scenes::Shop)->GetComponent<ShopController>(); }
  void Tap(const std::string& target) {
    // Throwing ends the whole test, where a failed assertion would merely leave this helper.
    // Unlike a wait, it expects the target to be there already.
    if (!host.TapOn(target)) throw InvalidStateError("nothing to tap for '" + target + "'");
    SettleScreens(host);
  }
  static std::string TopName() { return Screens::Top()->SceneName(); }
  static std::string BoxTitle() {
    auto* box = dynamic_cast<Popups::MessageBox*>(Screens::Top());
    return box ? box->Title->Value() : "";
  }
  void CloseTop() {
    Screens::Close(false);
    SettleScreens(host);
  }
  // Silver fish flying to the counter just now.
  static int FishInFlight() {
    return static_cast<int>(std::ranges::count_if(ShownEffects(*Screen()._effectController), [](const GameObject* shown) {
      // The pool shows other effects as well, such as the extra life's heart, so both the
      // component and its type are checked.
      const auto* fish = shown->GetComponent<Gameplay::Components::GenerateFishEffect>();
      return fish && fish->EffectType() == Gameplay::Components::Effect::Type::GENERATE_SILVER_FISH;
    }));
  }
  // Those of this start only: a restart keeps the data folder and its logs.
  std::vector<std::string> Events(const std::string& prefix) const {
    const auto all = AnalyticsEvents();
    std::vector<std::string> found;
    for (std::size_t i = eventsAtStart; i < all.size(); ++i) {
      if (all[i].starts_with(prefix)) found.push_back(all[i]);
    }
    return found;
  }
  Profile::ProfileService& profile() { return *G::ProfileService(); }

  HeadlessHost host;
  std::size_t eventsAtStart = 0;
};

TEST_F(Shop, EachItemChargesItsPriceOrSaysThereAreTooFewFish) {
  const struct {
    const char* profile;
    const char* button;
    // What the profile must hold after the tap. A refused purchase leaves the fish as they were.
    int gold, silver, lives, doublers;
    const char* popup;  // the reward's id, or the box's title
    // Null where nothing may be spent; the test then expects no spend event at all.
    const char* spend;
  } table[] = {
      {R"({"TutorialStep":3,"Silver":2000})", "shop_07", 0, 0, 1, 0, "extra_life", "buy_extra_life_shop"},
      {R"({"TutorialStep":3,"Silver":1999})", "shop_07", 0, 1999, 0, 0, "Not Enough Fishes", nullptr},
      {R"({"TutorialStep":3,"Gold":5})", "shop_02", 0, 0, 3, 0, "extra_life", "buy_extra_life_shop"},
      {R"({"TutorialStep":3,"Gold":4})", "shop_02", 4, 0, 0, 0, "Not Enough Fishes", nullptr},
      {R"({"TutorialStep":3,"Gold":4})", "shop_03", 0, 0, 0, 1, "double_coin", "buy_double_fishes_shop"},
      {R"({"TutorialStep":3,"Gold":40})", "shop_06", 0, 0, 0, 0, "Purchased", "buy_special_sticker_shop"},
      {R"({"TutorialStep":3,"Gold":39})", "shop_06", 39, 0, 0, 0, "Not Enough Fishes", nullptr},
  };
  // Prices are probed at their edge: 2000 silver buys a life and 1999 does not, and the same goes
  // for 5 and 4 gold, and for 40 and 39.
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.button) + " " + row.profile);
    // Every row begins from its own profile, so an earlier purchase can't add to the counts.
    host.Restart();
    Start(row.profile);
    Tap(row.button);
    EXPECT_EQ(profile().Gold(), row.gold);
    EXPECT_EQ(profile().Silver(), row.silver);
    EXPECT_EQ(profile().ExtraLife(), row.lives);
    EXPECT_EQ(profile().DoubleCoin(), row.doublers);
    // Lives and doublers are handed over in a reward popup, the sticker and the refusals in a
    // message box. For shop_02 the popup must read "x3", the lives gained from a start of none.
    if (auto* reward = dynamic_cast<Popups::ReceiveReward*>(Screens::Top())) {
      const std::string given = std::string(row.popup) == "extra_life" ? "x" + std::to_string(row.lives)
                                                                        : "x" + std::to_string(row.doublers);
      EXPECT_EQ(reward->GoldText->Value(), given) << row.popup;
    } else {
      EXPECT_EQ(BoxTitle(), row.popup);
    }
    const auto spends = Events("RESOURCE_SPEND");
    if (row.spend) {
      ASSERT_EQ(spends.size(), 1u);
      EXPECT_THAT(spends[0], HasSubstr(row.spend));
    } else {
      EXPECT_THAT(spends, IsEmpty());
    }
    // The tap is logged once for refused purchases too.
    EXPECT_EQ(Events("BUTTON_TAP").size(), 1u);
  }
}

TEST_F(Shop, TheDoublerShowsAtOnceAndTheExtraLifeWhenItsHeartLands) {
  // Exactly enough for both purchases, so the silver counter has to end at 0.
  Start(R"({"TutorialStep":3,"Gold":4,"Silver":2000})");
  Tap("shop_03");
  EXPECT_EQ(Screen().DoubleCoin->Value(), "x1") << "while the popup is still open";
  CloseTop();
  Tap("shop_07");
  EXPECT_EQ(Screen().ExtraLife->Value(), "x0");
  Shot("shop-extra-life-popup");
  // Tapped through the host, not through Tap, which would go on stepping until the screens settle
  // and might let the heart land before the next check.
  ASSERT_TRUE(host.TapOn("Collect"));
  // Stops at the first frame where the popup is gone and the shop accepts input again.
  host.StepUntil([] { return !Screens::ActiveShield() && TopName() == C::Scenes::Shop; });
  EXPECT_EQ(Screen().ExtraLife->Value(), "x0") << "the heart is on its way";
  host.Advance(3);
  EXPECT_EQ(Screen().ExtraLife->Value(), "x1");
  EXPECT_EQ(Screen().SilverNum->Label->Value(), "0");
}

TEST_F(Shop, AVideoPaysOnceAndTheFishFlyOnlyAfterCollect) {
  Start(R"({"TutorialStep":3,"Silver":10})");
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  // The button takes up the loaded video in a step, not at the moment of loading.
  host.Step();
  EXPECT_TRUE(Screen().ButtonOf("shop_04")->Button->Enable()) << "follows the loaded video";
  ASSERT_TRUE(host.TapOn("shop_04"));
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::Popups::ReceiveReward);
  // The amount is already in the profile while the popup still waits for Collect. The 10 is the
  // silver of the starting profile.
  const int reward = profile().Silver() - 10;
  EXPECT_GE(reward, 100);
  EXPECT_LE(reward, 500);
  EXPECT_THAT(Events("RESOURCE_EARN"), IsEmpty());
  host.Advance(2);
  EXPECT_EQ(profile().Silver(), 10 + reward) << "paid once";
  // The label lags behind the profile on purpose here: it counts up after Collect, which has not
  // been tapped yet.
  EXPECT_EQ(Screen().SilverNum->Label->Value(), "10");

  // The fish for 450 leave 0, 0.03 and 0.06 s after Collect; for 149 none do, but the count-up still starts.
  for (const int paid : {450, 149}) {
    SCOPED_TRACE(paid);
    // In the first round the popup from the video above is still open. It is closed without
    // Collect, so its reward sends no fish into the count below.
    if (TopName() != C::Scenes::Shop) CloseTop();
    const int before = profile().Silver();
    Screen().payVideoReward(paid);
    SettleScreens(host);
    // Sampled after the popup has settled, so that the difference measures what Collect alone sets
    // off.
    const int stepsBefore = TimesPlayed("fish_raise");
    ASSERT_TRUE(host.TapOn("Collect"));
    const float tapped = Time::time();
    int most = 0;
    while (Time::time() < tapped + 0.85f) {
      // The highest count is kept because fish come and go during the window; one look at the end
      // could miss them.
      most = std::max(most, FishInFlight());
      host.Step();
    }
    // One fish stands for 150 silver, rounded down: 450 / 150 = 3, and 149 / 150 = 0.
    EXPECT_EQ(most, paid / 150);
    // The sound marks the start of the count-up, which falls between about 0.85 and 1.05 s after
    // Collect, with or without fish.
    EXPECT_EQ(TimesPlayed("fish_raise"), stepsBefore);
    host.Advance(0.2);
    EXPECT_EQ(TimesPlayed("fish_raise"), stepsBefore + 1);
    host.Advance(3);
    EXPECT_EQ(Screen().SilverNum->Label->Value(), std::to_string(before + paid));
  }

  // Closed some other way, the popup flies nothing.
  const int before = profile().Silver();
  // At 150 a fish, this amount would send two if it were collected.
  Screen().payVideoReward(300);
  SettleScreens(host);
  CloseTop();
  host.Advance(2);
  EXPECT_EQ(FishInFlight(), 0);
  EXPECT_EQ(Screen().SilverNum->Label->Value(), std::to_string(before));
}

// Closed while they fly, the shop's fish and its heart go back to their pool at once, and none flies in when the
// shop is next opened, minutes later: what they showed was paid before, and the shop reads the profile as it opens.
TEST_F(Shop, TheFishAndTheHeartOfAClosedShopDoNotFlyInAtItsNextOpening) {
  // The seed fixes the random reward, which has to be large enough for at least one fish.
  Utils::XRandom::Seed(3);
  Start(R"({"TutorialStep":3,"Silver":10,"Gold":5})");
  // One handle serves for the whole test, since the effects are also counted while the shop is
  // closed.
  const Handle<ShopController> shop(&Screen());
  // Counts whatever the pool shows, so the same check serves for the fish and for the heart.
  const auto effectsOut = [&] { return static_cast<int>(ShownEffects(*shop->_effectController).size()); };
  const auto closeInFlightAndReopen = [&] {
    ASSERT_TRUE(
        host.StepUntil([&] { return effectsOut() > 0 && TopName() == C::Scenes::Shop && !Screens::ActiveShield(); }));
    // Tapped while an effect is still on its way; the wait above made sure that no popup or shield
    // is in front of the close button.
    Tap("CloseBt");
    EXPECT_EQ(TopName(), C::Scenes::Home);
    EXPECT_EQ(effectsOut(), 0) << "back in the pool as the shop closes";
    host.Advance(120);
    Screens::View(C::Scenes::Shop, true, true);
    int most = 0;
    // Looks at every frame of the opening, 180 in all, as an effect that flew in and landed would
    // no longer show at the end.
    for (int frame = 0; frame < 3 * 60; ++frame, host.Step()) most = std::max(most, effectsOut());
    EXPECT_EQ(most, 0) << "nothing flies in";
  };

  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  host.Step();
  ASSERT_TRUE(host.TapOn("shop_04"));
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  SettleScreens(host);
  const int reward = profile().Silver() - 10;
  // Below 150 no fish would leave, and the wait for one would run out.
  ASSERT_GE(reward, 150) << "a reward that flies fish";
  ASSERT_TRUE(host.TapOn("Collect"));
  closeInFlightAndReopen();
  // No effect brought the label up to date; the shop read the amount from the profile when it
  // opened.
  EXPECT_EQ(shop->SilverNum->Label->Value(), std::to_string(10 + reward));
  Shot("shop-reopened-after-its-fish");

  Tap("shop_02");
  ASSERT_TRUE(host.TapOn("Collect"));
  closeInFlightAndReopen();
  EXPECT_EQ(shop->ExtraLife->Value(), "x3");
  EXPECT_EQ(profile().ExtraLife(), 3) << "paid once, before the heart";
  EXPECT_EQ(profile().Silver(), 10 + reward);
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(Shop, OfflineOrWithoutAVideoTheBoxesSaySo) {
  Start(R"({"TutorialStep":3})");
  Device::Get().hasNetwork = [] { return false; };
  // Without a loaded video the button is off, so it is switched on by hand to let the tap through.
  Screen().ButtonOf("shop_04")->Button->SetEnable(true);
  // Both the network and a video are missing at this point, and the network's box is the one that
  // must show.
  Tap("shop_04");
  EXPECT_EQ(BoxTitle(), "Network Unavailable");
  CloseTop();
  Device::Get().hasNetwork = [] { return true; };
  Tap("shop_04");
  EXPECT_EQ(BoxTitle(), "Ads Not Available");
  EXPECT_EQ(Events("BUTTON_TAP").size(), 2u);
}

TEST_F(Shop, APackIsBoughtOnceAndSavedIntoTheAlbum) {
  // Twice the price of a pack, so the second attempt further down can't be turned away for lack of
  // gold.
  Start(R"({"TutorialStep":3,"Gold":80})");
  Tap("wallpaper_pack_02");
  EXPECT_EQ(profile().Gold(), 40);
  EXPECT_TRUE(profile().IsExistWallpaperPack("wallpaper_pack_02"));
  // The packs share the item id shop_05, and the second argument picks out one of them.
  EXPECT_FALSE(Screen().ButtonOf("shop_05", "wallpaper_pack_02")->Button->Enable());
  EXPECT_EQ(Screen().ButtonOf("shop_05", "wallpaper_pack_02")->Button->Text(), "Purchased");
  // The gold and the button above changed before this wait; the box follows once the pictures are
  // saved.
  ASSERT_TRUE(host.StepUntil([] { return BoxTitle() == "Purchased"; }, 120));
  for (const char* name : {"w_05.jpg", "w_06.jpg", "w_07.jpg", "w_08.jpg"}) {
    const auto file = Device::Get().picturesFolder / "Kivo" / name;
    ASSERT_TRUE(std::filesystem::exists(file)) << name;
    const auto picture = Texture::Decode(Files::Read(file));
    EXPECT_EQ(picture->width(), 1242);
    EXPECT_EQ(picture->height(), 2688);
  }
  EXPECT_THAT(Events("RESOURCE_SPEND"), Contains(HasSubstr("buy_wallpaper_shop")));
  CloseTop();
  Shot("shop");
  // Called directly because the button is off by now and a tap would not reach the purchase.
  Screen().buyItem(*Screen().ButtonOf("shop_05", "wallpaper_pack_02"));
  SettleScreens(host);
  EXPECT_EQ(profile().Gold(), 40) << "an owned pack is not sold twice";
  EXPECT_EQ(TopName(), C::Scenes::Shop);
}

TEST_F(Shop, ThePhotoAlbumPermissionDecidesBeforeAnythingIsCharged) {
  // Plenty of gold, so a purchase that does not go through here is down to the permission.
  Start(R"({"TutorialStep":3,"Gold":200})");
  Device& device = Device::Get();
  int settingsOpened = 0;
  device.openSettings = [&] { ++settingsOpened; };

  // The first value is the state the shop finds, the second is the answer the player gives when
  // asked.
  device.photoPermission = PhotoAlbum::Permission::ShouldAsk;
  device.photoPermissionAnswer = PhotoAlbum::Permission::Denied;
  Tap("wallpaper_pack_01");
  EXPECT_EQ(BoxTitle(), "Steps Required");
  EXPECT_EQ(profile().Gold(), 200);
  CloseTop();
  // A refused permission must leave the pack on sale.
  EXPECT_TRUE(Screen().ButtonOf("shop_05", "wallpaper_pack_01")->Button->Enable());

  Tap("wallpaper_pack_01");  // refused before: the settings page, no box
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_EQ(TopName(), C::Scenes::Shop);
  EXPECT_EQ(profile().Gold(), 200);

  // The refusal was remembered, as the second tap showed, so the state is set back for the
  // question to be asked again.
  device.photoPermission = PhotoAlbum::Permission::ShouldAsk;
  device.photoPermissionAnswer = PhotoAlbum::Permission::Granted;
  Tap("wallpaper_pack_01");
  EXPECT_EQ(profile().Gold(), 160);
  ASSERT_TRUE(host.StepUntil([] { return BoxTitle() == "Purchased"; }, 120));
}

TEST_F(Shop, AnAlbumThatCannotBeWrittenSaysStepsRequiredAndKeepsThePack) {
  Start(R"({"TutorialStep":3,"Gold":40})");
  // A file where the album's folder should go.
  Files::WriteAtomically(Device::Get().picturesFolder, "not a folder");
  Tap("wallpaper_pack_03");
  // Waits for any box, not for the expected one, so that a wrong box is reported by its title in
  // the next check.
  ASSERT_TRUE(host.StepUntil([] { return !BoxTitle().empty(); }, 120));
  EXPECT_EQ(BoxTitle(), "Steps Required");
  // Gives a late success box the time to appear on top.
  host.Advance(1);
  EXPECT_EQ(BoxTitle(), "Steps Required") << "no success box after it";
  // The 40 gold stays spent and the pack stays owned although its pictures could not be written.
  EXPECT_EQ(profile().Gold(), 0);
  EXPECT_TRUE(profile().IsExistWallpaperPack("wallpaper_pack_03"));
  EXPECT_EQ(GameObject::FindInWorld("WallpaperSaver"), nullptr) << "the saver ends with its work";
}

}  // namespace
}  // namespace Scenes
