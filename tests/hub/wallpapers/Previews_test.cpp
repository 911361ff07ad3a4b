#include <SDL_surface.h>
#include <gmock/gmock.h>

#include "hub/popups/MessageBox.h"
#include "hub/shop/ShopController.h"
#include "hub/wallpapers/SpecialSticker.h"
#include "hub/wallpapers/WallpaperPack.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Device.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/render/Texture.h"
#include "tests/support/HubScreens.h"
#include "tests/support/SdlMemory.h"
#include "tests/support/Shot.h"

namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::IsEmpty;
using Screens = Qx::SceneManager;

TEST(ShopArt, EveryWallpaperAndSpecialStickerDecodesAtItsSize) {
  const HeadlessHost host;
  for (const auto& [id, path] : C::ResourcePaths::Wallpapers) {
    const auto asset = TextAsset::Load(path);
    // This has to stop the test rather than just record a failure, as the next line reads through
    // the pointer.
    ASSERT_NE(asset, nullptr) << path;
    const auto picture = Texture::Decode(asset->text);
    EXPECT_EQ(picture->width(), C::GameplayConfig::WallpaperWidth) << path;
    EXPECT_EQ(picture->height(), C::GameplayConfig::WallpaperHeight) << path;
  }
  EXPECT_EQ(C::ResourcePaths::Wallpapers.size(), 12u);
  for (const char* path : C::ResourcePaths::SpecialStickers) {
    const auto asset = TextAsset::Load(path);
    ASSERT_NE(asset, nullptr) << path;
    const auto picture = Texture::Decode(asset->text);
    EXPECT_EQ(picture->width(), 512) << path;
    EXPECT_EQ(picture->height(), 512) << path;
  }
}

struct Previews : testing::Test {
  // The scenes are registered before anything is opened, because the shop's view buttons lead to
  // them. Home goes first and the shop is viewed over it, so closing a preview comes back to the
  // shop.
  void Start(const std::string& profile) {
    StartHub(host, profile);
    SceneLoader::Register(C::Scenes::Shop, ShopController::Build);
    SceneLoader::Register(C::Scenes::WallpaperPack, WallpaperPack::Build);
    SceneLoader::Register(C::Scenes::SpecialSticker, SpecialSticker::Build);
    SceneLoader::Register(C::Scenes::Popups::MessageBox, Popups::MessageBox::Build);
    RegisterStandIns({C::Scenes::Home});
    OpenScene(host, C::Scenes::Home);
    Screens::View(C::Scenes::Shop, true, true);
    SettleScreens(host);
  }
  // Taps a view button and returns the screen it led to, as its concrete type. It throws instead
  // of using ASSERT_, which works only in functions returning void; the exception still ends the
  // test with the button's name. The reference stays usable after Close: the tests read a closed
  // screen's fields and meet the same object when they open it again.
  template <class T>
  T& Open(const char* viewButton) {
    if (!host.TapOn(viewButton)) throw InvalidStateError(std::string("no ") + viewButton);
    SettleScreens(host);
    auto* screen = dynamic_cast<T*>(Screens::Top());
    if (!screen) throw InvalidStateError(std::string(viewButton) + " opened something else");
    return *screen;
  }
  void Close() {
    Screens::Close(true);
    SettleScreens(host);
  }
  // Gives an empty string when the top screen is not a message box, so it can be polled while a
  // purchase is still under way.
  static std::string BoxTitle() {
    auto* box = dynamic_cast<Popups::MessageBox*>(Screens::Top());
    return box ? box->Title->Value() : "";
  }
  // Reads x alone, so it stands for the whole scale only while components are scaled evenly.
  static float ScaleOf(const Component& component) { return component.transform().localScale().x; }
  Profile::ProfileService& profile() { return *G::ProfileService(); }

  HeadlessHost host;
};

TEST_F(Previews, APackPagesThroughItsWallpapersAndShowsOwnership) {
  Start(R"({"TutorialStep":3,"Gold":40,"WallpaperPacks":["wallpaper_pack_01"]})");
  auto& owned = Open<WallpaperPack>("ViewWallPaper1");
  EXPECT_EQ(owned.Title->Value(), "Wallpaper Pack 1");
  EXPECT_FALSE(owned.PurchaseBt->Enable());
  EXPECT_EQ(owned.PurchaseBt->Text(), "Purchased");
  EXPECT_FALSE(owned._coin->activeSelf());
  EXPECT_EQ(owned.PageNumber->Value(), "1/4");
  // The picture is not expected at once on opening, so time passes before its width is read.
  host.Advance(0.2);
  EXPECT_EQ(owned.Images[0]->Width, 1242) << "the preview has loaded";

  // Pages are counted from 0 in code and from 1 in the label: page 3 reads "4/4".
  owned._snapScroll->GoToPage(3);
  host.Advance(0.6);
  EXPECT_EQ(owned.PageNumber->Value(), "4/4");
  EXPECT_FLOAT_EQ(ScaleOf(*owned.ParentTransforms[3]), 1.2f);
  owned._snapScroll->GoToPage(1);
  // After 0.25 s the page left behind is still shrinking, somewhere between 1.2 and 1.0. The
  // further 0.3 s brings it to rest, which shows that the change is gradual and does finish.
  host.Advance(0.25);
  const float midway = ScaleOf(*owned.ParentTransforms[3]);
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.2f);
  host.Advance(0.3);
  EXPECT_FLOAT_EQ(ScaleOf(*owned.ParentTransforms[3]), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(*owned.ParentTransforms[1]), 1.2f);
  owned.pageChange(1);
  EXPECT_EQ(owned.PageNumber->Value(), "2/4") << "the page already shown changes nothing";
  Close();
  EXPECT_EQ(owned.Images[0]->_img->sprite, nullptr) << "pictures are freed on hide";

  auto& pack = Open<WallpaperPack>("ViewWallPaper2");
  EXPECT_EQ(pack.Title->Value(), "Wallpaper Pack 2");
  EXPECT_EQ(pack.PageNumber->Value(), "1/4") << "every opening starts at page 0";
  EXPECT_TRUE(pack.PurchaseBt->Enable());
  EXPECT_EQ(pack.PurchaseBt->Text(), "40");
  host.Advance(0.3);
  Shot("shop-wallpaper-pack");
  // The profile holds exactly the price, 40, so the purchase leaves 0. Gold and label are checked
  // straight after the tap, while the box is waited for.
  ASSERT_TRUE(host.TapOn("PurchaseBt"));
  EXPECT_EQ(profile().Gold(), 0);
  EXPECT_EQ(pack.PurchaseBt->Text(), "Purchased");
  EXPECT_FALSE(pack._coin->activeSelf());
  ASSERT_TRUE(host.StepUntil([] { return BoxTitle() == "Purchased"; }, 120));
  // Packs hold four wallpapers, so the second one starts after w_04.
  for (const char* name : {"w_05.jpg", "w_06.jpg", "w_07.jpg", "w_08.jpg"})
    EXPECT_TRUE(std::filesystem::exists(Device::Get().picturesFolder / "Kivo" / name)) << name;
  // The message box lies over the pack and has to go first; the Close after it then removes the
  // pack and uncovers the shop.
  Screens::Close(false);
  SettleScreens(host);
  Close();
  auto& shop = *GameObject::FindInWorld(C::Scenes::Shop)->GetComponent<ShopController>();
  EXPECT_EQ(shop.ButtonOf("shop_05", "wallpaper_pack_02")->Button->Text(), "Purchased") << "refreshed on the way back";
  EXPECT_EQ(shop.Gold->Value(), "0");
  // A name that matches no pack falls through to the third title.
  EXPECT_EQ(WallpaperPack::getWallpaperPackName("anything"), "Wallpaper Pack 3");
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

// A page is decoded at the size it is shown, and the saving holds one wallpaper at a time, in the three bytes a
// pixel that the encoder takes, each freed once written.
TEST_F(Previews, APackIsShownAndSavedInTheMemoryOfOneWallpaper) {
  Start(R"({"TutorialStep":3,"Gold":40})");
  // Starting the product with a std::size_t keeps the multiplication out of int.
  const std::size_t wallpaper = std::size_t{3} * C::GameplayConfig::WallpaperWidth * C::GameplayConfig::WallpaperHeight;
  {
    // Each block has its own meter, so the peak of showing a pack is not mixed with the peak of
    // saving it.
    const test_support::SdlMemory memory;
    Open<WallpaperPack>("ViewWallPaper2");
    host.Advance(0.3);
    // Drawing brings the display's own surfaces into the measured peak.
    SoftwareDisplay().Draw();
    EXPECT_LT(memory.peak(), wallpaper) << "the display and the shown page, but no page decoded whole";
  }
  {
    const test_support::SdlMemory memory;
    ASSERT_TRUE(host.TapOn("PurchaseBt"));
    ASSERT_TRUE(host.StepUntil([] { return BoxTitle() == "Purchased"; }, 120));
    // The spare quarter is tight enough to tell the cases apart: two wallpapers at once would
    // reach 2 times the size, and a single one at four bytes a pixel 1.33 times, both above 1.25.
    EXPECT_LT(memory.peak(), wallpaper + wallpaper / 4);
  }
  for (const char* name : {"w_05.jpg", "w_06.jpg", "w_07.jpg", "w_08.jpg"}) {
    const std::string bytes = Files::Read(Device::Get().picturesFolder / "Kivo" / name);
    // A JPEG quantisation table has 64 entries, so 64 bytes of 1 in a row are a table that divides
    // by nothing.
    EXPECT_NE(bytes.find(std::string(64, '\x01')), std::string::npos) << name << ": quality 100 quantises by 1";
    Texture::Decode(bytes)->ReadPixels([&](SDL_Surface& pixels) {
      EXPECT_EQ(pixels.w, C::GameplayConfig::WallpaperWidth) << name;
      EXPECT_EQ(pixels.h, C::GameplayConfig::WallpaperHeight) << name;
      EXPECT_EQ(pixels.format->format, SDL_PIXELFORMAT_RGB24) << name << " is a JPEG through and through";
    });
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(Previews, TheStickerScreenHighlightsOnePageAndSellsOnce) {
  // With 45 gold and 5 left afterwards, the test shows that the price of 40 is taken and not the
  // whole balance.
  Start(R"({"TutorialStep":3,"Gold":45})");
  auto& stickers = Open<SpecialSticker>("ViewSpecialSticker");
  EXPECT_EQ(stickers.PageNumber->Value(), "1/15");
  // The page shown on opening is set to 1.3, while a page reached by scrolling grows to 1.4, as
  // page 4 does below.
  EXPECT_FLOAT_EQ(ScaleOf(*stickers.Images[0]), 1.3f);
  EXPECT_EQ(stickers.Images[0]->_img->color, stickers._highlightColor);
  EXPECT_EQ(stickers.Images[1]->_img->color, stickers._normalColor);
  stickers._snapScroll->GoToPage(4);
  host.Advance(0.6);
  EXPECT_FLOAT_EQ(ScaleOf(*stickers.Images[4]), 1.4f);
  EXPECT_FLOAT_EQ(ScaleOf(*stickers.Images[0]), 1.0f);
  EXPECT_EQ(stickers.Images[4]->_img->color, stickers._highlightColor);
  EXPECT_EQ(stickers.PageNumber->Value(), "5/15");
  Close();

  // The returned reference is dropped, as `stickers` still refers to this screen.
  Open<SpecialSticker>("ViewSpecialSticker");
  EXPECT_FLOAT_EQ(ScaleOf(*stickers.Images[4]), 1.0f) << "set back at every opening";
  EXPECT_FLOAT_EQ(ScaleOf(*stickers.Images[0]), 1.3f);
  host.Advance(0.3);
  Shot("shop-special-stickers");
  ASSERT_TRUE(host.TapOn("PurchaseBt"));
  SettleScreens(host);
  EXPECT_EQ(BoxTitle(), "Purchased");
  EXPECT_EQ(profile().Gold(), 5);
  EXPECT_TRUE(profile().IsExistSpecialSticker());
  EXPECT_THAT(AnalyticsEvents(), testing::Not(testing::Contains(testing::StartsWith("RESOURCE_SPEND"))))
      << "the previews report no spend";
  Screens::Close(false);
  SettleScreens(host);
  Close();
  Open<SpecialSticker>("ViewSpecialSticker");
  EXPECT_FALSE(stickers.PurchaseBt->Enable());
  EXPECT_EQ(stickers.PurchaseBt->Text(), "Purchased");
  EXPECT_EQ(stickers.PageNumber->Value(), "1/15");
}

TEST_F(Previews, TooFewGoldFishChargeNothing) {
  // One gold less than the 40 that buys a pack. The button can still be tapped; the refusal comes
  // from the purchase itself, which must leave both the balance and the owned packs alone.
  Start(R"({"TutorialStep":3,"Gold":39})");
  Open<WallpaperPack>("ViewWallPaper3");
  ASSERT_TRUE(host.TapOn("PurchaseBt"));
  SettleScreens(host);
  EXPECT_EQ(BoxTitle(), "Not Enough Fishes");
  EXPECT_EQ(profile().Gold(), 39);
  EXPECT_FALSE(profile().IsExistWallpaperPack("wallpaper_pack_03"));
}

}  // namespace
}  // namespace Scenes
