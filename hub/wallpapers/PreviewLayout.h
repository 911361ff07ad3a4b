#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "platform/ui/ScrollSnap.h"

namespace Scenes::Wallpapers {

// What the wallpaper and sticker previews have alike: a panel below the banner with Close, a title, a horizontal
// pager, the page counter and the purchase button with its gold badge.
struct PreviewLayout {
  engine::GameObject& panel;
  engine::ScrollSnap& pager;
  UI::XText& title;
  UI::XText& pageNumber;
  UI::XButton& closeBt;
  UI::XButton& purchaseBt;
  engine::GameObject& coin;

  static PreviewLayout Make(Qx::Controller& screen, engine::GameObject& canvas, const std::string& title, int price);
};

// Shows "Purchased" on a disabled button without its badge, or the price with it.
void ShowOwnership(UI::XButton& purchaseBt, engine::GameObject& coin, bool owned, int price);

}  // namespace Scenes::Wallpapers
