/*
 * Builds the preview panel's widgets in code and switches its purchase button between priced and
 * owned. Make returns the parts in the priced state, and ShowOwnership changes them afterwards.
 * Both use the same caption offset of 40, so a change to one needs the other.
 */
#include "hub/wallpapers/PreviewLayout.h"

#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"
#include "platform/ui/Mask.h"

namespace Scenes::Wallpapers {

using namespace engine;

namespace {
// Below the banner's 150 units, with a margin.
constexpr Vec2 PanelSize{1020, 1700};
// Half of 1700 is 850, so around this centre the panel runs from y = 765 down to -935.
constexpr Vec2 PanelCentre{0, -85};
}  // namespace

PreviewLayout PreviewLayout::Make(Qx::Controller& screen, GameObject& canvas, const std::string& title, int price) {
  GameObject& panel = Popups::MakePopupFrame(screen, canvas, PanelSize);
  panel.transform().SetLocalPosition({PanelCentre.x, PanelCentre.y, 0});
  UI::XButton& close = UI::MakeXButton(panel, "CloseBt", Placement::At({90, -80}, {120, 110}, Align::TopLeft), "",
                                       Color::Hex(0xE4685D));
  UI::MakeXImage(close.gameObject(), "Icon", Placement::At({}, {64, 64}), "Images/Icons/Close");
  UI::XText& heading = UI::MakeXText(panel, "Title", Placement::At({0, -80}, {640, 120}, Align::Top), title, 64);

  // A tinted ground, on which the stickers' white outlines show.
  GameObject& window = MakeImage(panel, "Pager", Placement::At({0, 60}, {PanelSize.x - 60, 1180}),
                                 Sprite::RoundedRect(36), Color::Hex(0xE3F1F8))
                           .gameObject();
  // Clips the pages to the window's shape, so those scrolled beyond its edges do not show.
  window.AddComponent<Mask>();
  auto& pager = window.AddComponent<ScrollSnap>();
  pager.content = &RectTransform::Of(MakeRect(window, "Content", Placement::Fill()));

  UI::XText& pageNumber = UI::MakeXText(panel, "PageNumber", Placement::At({0, 290}, {300, 80}, Align::Bottom), "", 52);
  UI::XButton& purchase = UI::MakeXButton(panel, "PurchaseBt", Placement::At({0, 140}, {420, 140}, Align::Bottom),
                                          std::to_string(price));
  // Shifted right to make room for the coin on the left; a button without a caption is left alone.
  if (auto* caption = purchase._optText.get()) {
    RectTransform::Of(caption->gameObject()).anchoredPosition = {40, 0};
  }
  GameObject& coin =
      UI::MakeXImage(purchase.gameObject(), "Coin", Placement::At({-80, 0}, {80, 80}), "Images/Icons/GoldFish")
          .gameObject();
  return {panel, pager, heading, pageNumber, close, purchase, coin};
}

// Every property is set from the owned flag rather than toggled, so repeated calls are harmless.
// Owned hides the coin and centres the caption at 0; otherwise the price returns at 40 beside the
// coin.
void ShowOwnership(UI::XButton& purchaseBt, GameObject& coin, bool owned, int price) {
  purchaseBt.SetEnable(!owned);
  purchaseBt.SetText(owned ? "Purchased" : std::to_string(price));
  coin.SetActive(!owned);
  if (auto* caption = purchaseBt._optText.get()) {
    RectTransform::Of(caption->gameObject()).anchoredPosition = {owned ? 0.0f : 40.0f, 0};
  }
}

}  // namespace Scenes::Wallpapers
