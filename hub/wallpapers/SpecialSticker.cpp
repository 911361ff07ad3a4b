/*
 * Builds and runs a screen that shows stickers on snapping pages and sells the whole set for gold.
 * Build() creates the widgets and stores handles to them; OnActive() loads the pictures and resets
 * the highlight, and OnShown() wires the buttons. As the pager moves, pageChange() shrinks and
 * dims the page being left and enlarges and brightens the new one. OnHidden() drops the listeners
 * and shuts the images down, so each visit has to pass through OnActive() and OnShown() again.
 */
#include "hub/wallpapers/SpecialSticker.h"

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/shop/ShopMessages.h"
#include "hub/wallpapers/PreviewLayout.h"
#include "platform/anim/Tweens.h"
#include "profile/ProfileService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;

namespace {
constexpr Vec2 StickerSize{560, 560};
// Pages count from 0 in code and from 1 on screen: page 0 reads "1/15" and page 14 reads "15/15".
std::string PageText(int page) { return std::to_string(page + 1) + "/" + std::to_string(SpecialSticker::PageCount); }
}  // namespace

void SpecialSticker::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<SpecialSticker>();
  const auto layout = Wallpapers::PreviewLayout::Make(screen, canvas, "Special Stickers", Price);
  screen.PageNumber = &layout.pageNumber;
  screen.CloseBt = &layout.closeBt;
  screen.PurchaseBt = &layout.purchaseBt;
  screen._coin = &layout.coin;
  screen._snapScroll = &layout.pager;
  screen._highlightColor = Color::White();
  screen._normalColor = Color::Hex(0xB8B8B8);
  GameObject& content = layout.pager.content->gameObject();
  for (int index = 0; index < PageCount; ++index) {
    GameObject& page = MakeRect(content, "Page" + std::to_string(index + 1), Placement::Fill());
    Image& picture = MakeImage(page, "Sticker", Placement::At({}, StickerSize), nullptr, Color::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& image = picture.gameObject().AddComponent<UI::XTextImage>();
    image._img = &picture;
    screen.Images.emplace_back(&image);
  }
}

std::string SpecialSticker::SceneName() const { return C::Scenes::SpecialSticker; }

void SpecialSticker::OnActive(const Qx::DataPtr&) {
  // The two limits allow for lists of different lengths: a page without a path is skipped, and a
  // path without a page is ignored.
  for (std::size_t index = 0; index < Images.size() && index < C::ResourcePaths::SpecialStickers.size(); ++index) {
    Images[index]->LoadImage(C::ResourcePaths::SpecialStickers[index]);
    Images[index]->SetColor(_normalColor);
    // A sticker grown on an earlier visit starts small again, so that only the first one stands out.
    Tweens::KillAll(Images[index]->gameObject());
    Images[index]->transform().SetLocalScale(Vec3::One());
  }
  _snapScroll->onPageChanged.Add({this, &SpecialSticker::pageChange});
  // Set before the jump, so that a report of page 0 from the pager ends at the first test in
  // pageChange().
  _lastPageIdx = 0;
  _snapScroll->GoToPage(0, false);
  if (!Images.empty()) {
    Images[0]->transform().SetLocalScale(Vec3::One() * OpeningScale);
    Images[0]->SetColor(_highlightColor);
  }
  const bool owned = G::ProfileService()->IsExistSpecialSticker();
  PurchaseBt->SetEnable(!owned);
  if (owned) Wallpapers::ShowOwnership(*PurchaseBt, *_coin, true, Price);
  PageNumber->SetValue(PageText(0));
}

void SpecialSticker::OnShown() {
  CloseBt->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(true); }});
  PurchaseBt->OnClicked.Add({this, &SpecialSticker::buy});
}

void SpecialSticker::OnHidden() {
  _snapScroll->onPageChanged.Clear();
  CloseBt->RemoveAllListeners();
  PurchaseBt->RemoveAllListeners();
  for (const auto& image : Images) image->Shutdown();
}

// The first sticker opens at 1.3, but coming back to it enlarges it to 1.4, since OpeningScale is
// used in OnActive() alone.
void SpecialSticker::pageChange(int nextPageIndex) {
  if (nextPageIndex == _lastPageIdx) return;
  // Gives null for a page number outside the list, and that half of the animation is then skipped.
  const auto sticker = [this](int page) -> UI::XTextImage* {
    return page >= 0 && page < static_cast<int>(Images.size()) ? Images[page].get() : nullptr;
  };
  if (UI::XTextImage* old = sticker(_lastPageIdx)) {
    Tweens::Scale(old->transform(), 1.0f, 0.5f).SetEase(Ease::InOutCubic);
    old->SetColor(_normalColor);
  }
  if (UI::XTextImage* next = sticker(nextPageIndex)) {
    Tweens::Scale(next->transform(), PagedScale, 0.5f).SetEase(Ease::InOutCubic);
    next->SetColor(_highlightColor);
  }
  _lastPageIdx = nextPageIndex;
  PageNumber->SetValue(PageText(nextPageIndex));
}

void SpecialSticker::buy(UI::XButton&) {
  Utils::TrackingManager::TrackTapButton("btn_sticker_gold_shop");
  auto& profile = *G::ProfileService();
  if (profile.Gold() < Price) {
    ShopMessages::ShowNotEnoughFishes();
    return;
  }
  // A balance of 39 has been turned away above, while one of 40 gets here. ShowOwnership() below
  // disables the button, which prevents a second payment.
  profile.ConsumeGold(Price);
  profile.BuySpecialSticker();
  ShopMessages::ShowPurchased(PurchasedMessage);
  Wallpapers::ShowOwnership(*PurchaseBt, *_coin, true, Price);
}

}  // namespace Scenes
