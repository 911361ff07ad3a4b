// The buttons and the lucky-draw countdown of the playground screen. The top 150 canvas units stay clear for the
// banner, and nothing here covers the world, which takes every other touch.
#include <algorithm>

#include "framework/ui/WidgetBuilders.h"
#include "hub/playground/PlaygroundWorld.h"

namespace Scenes {

using namespace engine;

namespace {

constexpr float BottomRow = -800;
constexpr float SecondRow = 590;  // below the fish panel

UI::XButton& MakeIconButton(GameObject& parent, std::string name, const Placement& placement, const char* icon,
                            std::string caption = {}) {
  const bool captioned = !caption.empty();
  UI::XButton& button = UI::MakeXButton(parent, std::move(name), placement, std::move(caption));
  const float side = std::min(placement.size.x, placement.size.y) - 50;
  const float x = captioned ? -placement.size.x / 2 + side / 2 + 24 : 0;
  Image& picture = MakeImage(button.gameObject(), "Icon", Placement::At({x, 0}, {side, side}), Sprite::Load(icon));
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  return button;
}

}  // namespace

void AddPlaygroundControls(Playground& screen, GameObject& canvas) {
  GameObject& top = MakeRect(canvas, "TopButtons", Placement::Fill());
  screen.BackBtn = &MakeIconButton(top, "BackBtn", Placement::At({-450, SecondRow}, {140, 130}), "Images/MiniGames/Home");
  screen.ShopBtn = &MakeIconButton(top, "ShopBtn", Placement::At({450, SecondRow}, {140, 130}), "Images/Gacha/Shop");

  GameObject& bottom = MakeRect(canvas, "BottomButtons", Placement::Fill());
  screen.LuckyDrawBtn =
      &MakeIconButton(bottom, "LuckyDrawBtn", Placement::At({-360, BottomRow}, {220, 190}), "Images/Buttons/LuckyDraw");
  screen.LuckyDrawCountDown = &UI::MakeXText(screen.LuckyDrawBtn->gameObject(), "LuckyDrawCountDown",
                                             Placement::At({0, -70}, {200, 56}), "", 40, Color::White());
  screen.PlayBtn = &MakeIconButton(bottom, "PlayBtn", Placement::At({0, BottomRow}, {380, 190}), "Images/Buttons/Play",
                                   "      Play");
  screen.MoreStickerBtn =
      &MakeIconButton(bottom, "MoreStickerBtn", Placement::At({360, BottomRow}, {220, 190}), "Images/Buttons/MoreStickers");

  // Over the silver counter's own "+", which leads nowhere on this screen.
  UI::FishPanel& panel = screen.PlaygroundController->FishPanel();
  screen.MoreSilversBt = &UI::MakeXButton(panel.GoSilverShopBtn->gameObject(), "MoreSilversBt", Placement::Fill(), "+");

  // One by one, so that the tutorial can show the Play button alone.
  for (const UI::XButton* button : {screen.BackBtn.get(), screen.ShopBtn.get(), screen.LuckyDrawBtn.get(),
                                    screen.PlayBtn.get(), screen.MoreStickerBtn.get()})
    screen._allUIs.emplace_back(&button->gameObject());
  screen._allUIs.emplace_back(&panel.gameObject());
  screen._currencyPanels = {&panel.gameObject()};
  screen._currencyPanel = &panel.gameObject();
}

}  // namespace Scenes
