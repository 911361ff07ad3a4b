// The content of the "Shop" view: the counters, one card per item with its price button, and the effects that
// fly to the counters.
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/effects/EffectTemplates.h"
#include "hub/shop/ShopController.h"

namespace Scenes {

using namespace engine;
namespace Item = C::ShopConfig::ShopItemId;

namespace {

constexpr float HalfHeight = 9.6f;  // the camera's, in world units
constexpr Vec2 CardSize{1000, 158};
// Row n sits at -515 - 170 * n: row 0 at -515, row 3 at -1025, row 7 at -1705. Cards 158 high
// leave a gap of 12, so a taller card needs a larger step.
constexpr float FirstCard = -515, CardStep = 170;  // from the top, below the banner and the counters
// Shared by the counters and the price icons, so a price shows the same fish as the balance it is
// paid from.
constexpr const char* GoldPicture = "Images/Icons/GoldFish";
constexpr const char* SilverPicture = "Images/Icons/SilverFish";

// The text starts empty and is returned for the caller to store. The pill and the icon add "Back"
// and "Icon" to the name, which leaves the bare name to the text. `iconOut` may be null when the
// icon is not needed later.
UI::XText& MakeCounter(GameObject& bar, const char* name, float x, const char* icon, Handle<UI::XImage>* iconOut) {
  GameObject& pill = MakeImage(bar, std::string(name) + "Back", Placement::At({x, 0}, {240, 100}),
                               Sprite::RoundedRect(50), Color::White())
                         .gameObject();
  UI::XImage& picture = UI::MakeXImage(pill, std::string(name) + "Icon", Placement::At({-72, 0}, {80, 80}), icon);
  if (iconOut) *iconOut = &picture;
  return UI::MakeXText(pill, name, Placement::At({36, 0}, {150, 80}), "", 44);
}

// Both references point at objects that live in the scene, so the struct can be returned by value.
// `object` is the parent that a View button is added to.
struct Card {
  GameObject& object;
  UI::ShopButton& button;
};

// A card with its picture, name and price button; `priceIcon` null for the video, which costs no fish.
Card MakeCard(ShopController& shop, GameObject& page, int row, const std::string& name, const char* key,
              const std::string& packageId, const char* picture, const std::string& caption, const std::string& price,
              const char* priceIcon) {
  GameObject& card = MakeImage(page, "Card" + std::to_string(row + 1),
                               Placement::At({0, FirstCard - CardStep * static_cast<float>(row)}, CardSize, Align::Top),
                               Sprite::RoundedRect(40), Color::White())
                         .gameObject();
  UI::MakeXImage(card, "Picture", Placement::At({90, 0}, {120, 120}, Align::Left), picture);
  MakeText(card, "Name", Placement::At({370, 0}, {390, 120}, Align::Left), caption, 42, UI::Palette::Ink)
      .alignment = Align::Left;

  UI::XButton& buy = UI::MakeXButton(card, name, Placement::At({-160, 0}, {290, 112}, Align::Right), price);
  buy._optText->fontSize = 42;
  auto& shopButton = buy.gameObject().AddComponent<UI::ShopButton>();
  shopButton.Button = &buy;
  shopButton.Key = key;
  shopButton.PackageId = packageId;
  // The coin takes the left of the button and the price moves 30 to the right to make room.
  // Without an icon the caption keeps its place.
  if (priceIcon) {
    shopButton.Coin = &UI::MakeXImage(buy.gameObject(), "Coin", Placement::At({-90, 0}, {70, 70}), priceIcon).gameObject();
    RectTransform::Of(buy._optText->gameObject()).anchoredPosition = {30, 0};
  }
  shop.ShopBts.emplace_back(&shopButton);
  return {card, shopButton};
}

// Sits to the left of the price button: both are placed from the card's right edge, 395 in against
// 160.
UI::XButton& MakeViewButton(GameObject& card, const char* name) {
  return UI::MakeXButton(card, name, Placement::At({-395, 0}, {130, 96}, Align::Right), "View", Color::Hex(0x6CB4E4));
}

}  // namespace

// Fills the handles that the controller declares, but attaches no click handlers. A new handle
// there needs its widget made here.
void ShopController::Build() {
  const auto [shop, canvas] = Qx::BuildScreen<ShopController>();
  GameObject& world = GameObject::Create("World", &shop.gameObject());
  auto& camera = GameObject::Create("Camera", &world).AddComponent<Camera>();
  camera.orthographicSize = HalfHeight;
  camera.backgroundColor = Color::Hex(0xFCE9C8);
  shop.m_Camera = &camera;
  // Its positions are world units too, so that the flights of the effects end on the counters.
  canvas.GetComponent<Canvas>()->worldCamera = &camera;

  GameObject& page = MakeRect(canvas, "Page", Placement::Fill());
  // The top 150 units are the banner's.
  shop.CloseBt = &UI::MakeXButton(page, "CloseBt", Placement::At({100, -240}, {130, 110}, Align::TopLeft), "");
  UI::MakeXImage(shop.CloseBt->gameObject(), "Icon", Placement::At({}, {70, 70}), "Images/Icons/Close");
  UI::MakeXText(page, "Title", Placement::At({0, -240}, {500, 120}, Align::Top), "Shop", 76);

  GameObject& bar = MakeRect(page, "Counters", Placement::At({0, -360}, {1040, 110}, Align::Top));
  // Silver and lives also keep their icon handles; gold and the doubler pass null. Pills 240 wide
  // stand 260 apart, which leaves 20 between them.
  UI::XText& silver = MakeCounter(bar, "Silver", -390, SilverPicture, &shop.SilverIcon);
  // Silver is exposed through a number label on the same object as its text, the other three
  // counters as plain texts.
  auto& silverNum = silver.gameObject().AddComponent<UI::XNumberLabel>();
  silverNum.Label = &silver;
  shop.SilverNum = &silverNum;
  shop.Gold = &MakeCounter(bar, "Gold", -130, GoldPicture, nullptr);
  shop.ExtraLife = &MakeCounter(bar, "ExtraLife", 130, "Images/Icons/Heart", &shop.HeartIcon);
  shop.DoubleCoin = &MakeCounter(bar, "DoubleCoin", 390, "Images/Icons/DoubleCoin", nullptr);

  namespace Price = C::ShopConfig;
  // Reads only the gold side of a price; the one silver item looks up its own below. The key must
  // exist in `Prices`.
  const auto gold = [](const char* key) { return std::to_string(Price::Prices.at(key).Gold); };
  MakeCard(shop, page, 0, Item::ExtraLifeGold, Item::ExtraLifeGold, "", "Images/Icons/Heart", "3 extra lives",
           gold(Item::ExtraLifeGold), GoldPicture);
  MakeCard(shop, page, 1, Item::ExtraLifeSilver, Item::ExtraLifeSilver, "", "Images/Icons/Heart", "1 extra life",
           std::to_string(Price::Prices.at(Item::ExtraLifeSilver).Silver), SilverPicture);
  MakeCard(shop, page, 2, Item::DoubleCoin, Item::DoubleCoin, "", "Images/Icons/DoubleCoin", "Reward doubler",
           gold(Item::DoubleCoin), GoldPicture);
  MakeCard(shop, page, 3, Item::VideoAds, Item::VideoAds, "", SilverPicture, "100 to 500 silver fish", "Watch", nullptr);
  Handle<UI::XButton>* views[] = {&shop.ViewWallPaper1, &shop.ViewWallPaper2, &shop.ViewWallPaper3};
  for (int pack = 0; pack < 3; ++pack) {
    const std::string id = Price::WallpaperPackIds[pack];
    // The packs share one key and differ by package id. Pack 1 gets row 5 at -1365, the picture
    // Background_1 and the caption "Wallpapers 2". The temporary path string lives until this
    // statement ends, so the picture pointer is good for the call only.
    const Card card = MakeCard(shop, page, 4 + pack, id, Item::WallPaper, id,
                               ("Images/Playgrounds/Background_" + std::to_string(pack)).c_str(),
                               "Wallpapers " + std::to_string(pack + 1), gold(Item::WallPaper), GoldPicture);
    *views[pack] = &MakeViewButton(card.object, ("ViewWallPaper" + std::to_string(pack + 1)).c_str());
  }
  // Row 7 follows the packs in rows 4 to 6; a fourth pack would need this row and one more View
  // handle.
  const Card stickers = MakeCard(shop, page, 7, Item::Sticker, Item::Sticker, "", "Images/Kivo",
                                 "Special stickers", gold(Item::Sticker), GoldPicture);
  shop.ViewSpecialSticker = &MakeViewButton(stickers.object, "ViewSpecialSticker");

  shop._highlightObject = &MakeRect(page, "_highlightObject", Placement::At({0, 0}, {10, 10}));
  namespace Templates = Gameplay::EffectTemplates;
  auto& effects = GameObject::Create("EffectController", &world).AddComponent<Gameplay::Controllers::EffectController>();
  effects._effectPrefabs = {&Templates::Get<Gameplay::Components::Effect>(Templates::Heart),
                            &Templates::Get<Gameplay::Components::Effect>(Templates::SilverFish)};
  shop._effectController = &effects;
}

}  // namespace Scenes
